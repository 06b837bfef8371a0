#pragma once

#include "datastore/uDatum.h"

// Horse-years of table pferdimpfung with a vaccination or worm-cure date in the week of datum
// (from its Monday, seven days). Each row counts once however many of its dates fall there.
int anzFaelligeImpfungen(TDateTime datum);

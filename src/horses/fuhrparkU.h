#pragma once

#include "datastore/uDatum.h"

// Vehicles of table fuhrpark whose next service (naewartung) or general inspection (hu) falls in
// the month of datum; vehicles in the recycle bin count too.
int anzFaelligeWartungen(TDateTime datum);

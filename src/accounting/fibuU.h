#pragma once

#include <QString>

// The standard accounts of the chart of accounts (first row of kontenrahmen), 0 when it is empty:
// revenue account of invoices, account of booked payments, account of cash sales and the cash book.
extern int standardkonto;
extern int standardkontobuchen;
extern int standardkontokasse;

void standardkontenLaden();

// The accounting export target: "DATEVCSV", "DATEV", "Grips", "Banana" or "FlexFibu" (main ini
// [Allgemein] FiBu); the export writes in the format it names.
extern QString fibuZiel;

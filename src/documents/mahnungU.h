#pragma once

#include <array>

#include "datastore/uDatum.h"

// Dunning rules: how far an unpaid, printed invoice is overdue, which level it has reached and
// whether a dunning letter is due. All day counts are taken against the working date, not the
// wall clock.

// Days after the print date at which an invoice reaches dunning level 1 to 4 (settings
// Mahnstufe1 .. Mahnstufe4).
using TMahnstufen = std::array<int, 4>;

// The dunning columns of one invoice row of table auftrag.
struct TMahnRechnung {
  TDateTime gedrucktam = 0;                   // print date of the invoice, 0 = never printed
  std::array<TDateTime, 4> mahnstufeDruck{};  // mahnstufe1druck .. mahnstufe4druck, 0 = not printed
  int bezahlt = 0;                            // -1 = paid
  double betrag = 0;                          // the amount the caller judges by (gross or net)
};

// Whole days from the print date to the working date; time fractions are cut off first.
int tageUeberfaellig(TDateTime gedrucktam, TDateTime arbeitsDatum);
// 4 .. 1 for the highest level whose threshold the days exceed (strictly), else 0.
int erreichteMahnstufe(int tage, const TMahnstufen& t);
// Days a letter of level n (1..4) must be old before the next level may follow; the last gap
// repeats for level 4.
int stufenAbstand(int n, const TMahnstufen& t);
// One step of the dunning chain: true when the chain stops at level n. A level never printed stops
// it and leaves the due flag; a letter printed too recently stops it and clears the flag.
bool mahnstufeGedruckt(int n, const TMahnRechnung& r, const TMahnstufen& t, TDateTime arbeitsDatum,
                       bool& faellig);
// Runs the chain from level 1: the level of the next letter (4 when all four ran through) and
// whether the chain leaves the invoice due. An invoice that reached no level gets 0, not due.
int naechsteMahnstufe(const TMahnRechnung& r, const TMahnstufen& t, TDateTime arbeitsDatum, bool& faellig);
// A letter is due: a level is reached, the chain leaves it due, the amount is above 0 and the
// invoice is not paid.
bool mahnungFaellig(const TMahnRechnung& r, const TMahnstufen& t, TDateTime arbeitsDatum);

// Results of the last mahnungenZaehlen: the printed, billed, unpaid invoices and how many of them
// are due for a dunning letter.
extern int anzahlOffeneRechnungen;
extern int anzahlMahnungen;

// Recounts both numbers over the invoices of DB (gross amounts) against the working date.
void mahnungenZaehlen(const TMahnstufen& t, TDateTime arbeitsDatum);
// The same with the dunning days of the settings and the working date.
void mahnungenZaehlen();

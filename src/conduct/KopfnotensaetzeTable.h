#pragma once

class Schueler;

// Appends the conduct-grade catalogue of the record's phrasing database to
// its criteria table: every criterion in ascending group number, with a
// header row before each new main category and before each new
// sub-category. Every criterion is unrated and every result 0, and nothing
// is marked dirty. False, with the table left as it was, when the record has
// no database or the catalogue cannot be read (no table `Kopfnotensaetze`);
// an empty catalogue gives True and no rows.
bool initKopfnotensaetzeTable(Schueler &s);

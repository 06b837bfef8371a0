-- Rows every data set needs before its first login: settings, the built-in administrator,
-- the lookup tables the windows fill their choosers from, and the standard accounts.
-- IDs are given explicitly; the build sets each table's counter in _tblOffsets to the
-- highest ID afterwards. Lookup tables carry a row with nID 0: the "none" entry that other
-- tables point to by default and that no list shows.

-- Settings ----------------------------------------------------------------------------------------

INSERT INTO Settings (ID, autoaktuell, Listviewstyle, Buttonstyle, AutoDebitor, StartDebitor,
  AutoKreditor, StartKreditor, Eurofaktor1, Eurofaktor1seit, Eurofaktor2, Eurofaktor2seit,
  Basiswaehrung, Hauptwaehrung, MwSt, mwst2, Mahnstufe1, Mahnstufe2, Mahnstufe3, Mahnstufe4,
  mahnbiszum, mahngebuehr1, mahngebuehr2, mahngebuehr3, mahngebuehr4, mahngebuehrein,
  mahnstufe1caption, mahnstufe2caption, mahnstufe3caption, mahnstufe4caption,
  mahnstufe1text, mahnstufe2text, mahnstufe3text, mahnstufe4text,
  hufprotokollaufrechnung, nabrechnungstyp, nBelegAuto,
  sBelegPraefixE, nBelegStartE, sBelegPraefixA, nBelegStartA)
VALUES (1, 0, 4, 0, 1, 10000, 1, 70000, 1.0, 0, 1.0, 0,
  'CHF', 1, 19.0, 7.0, 14, 28, 42, 56,
  10, 0.0, 5.0, 10.0, 15.0, 1,
  'Zahlungserinnerung', '1. Mahnung', '2. Mahnung', 'Letzte Mahnung',
  '{\rtf1\ansi\deff0{\fonttbl{\f0 Arial;}}\f0\fs20 sicher haben Sie in der Hektik des Alltags \''fcbersehen, dass die folgende Rechnung noch offen ist. Bitte \''fcberweisen Sie den Betrag bis zum genannten Datum.\par }',
  '{\rtf1\ansi\deff0{\fonttbl{\f0 Arial;}}\f0\fs20 leider konnten wir f\''fcr die folgende Rechnung bis heute keinen Zahlungseingang feststellen. Bitte begleichen Sie den offenen Betrag bis zum genannten Datum.\par }',
  '{\rtf1\ansi\deff0{\fonttbl{\f0 Arial;}}\f0\fs20 trotz unserer Mahnung ist die folgende Rechnung weiterhin offen. Wir bitten Sie dringend, den Betrag einschlie\''dflich der Mahngeb\''fchr bis zum genannten Datum zu \''fcberweisen.\par }',
  '{\rtf1\ansi\deff0{\fonttbl{\f0 Arial;}}\f0\fs20 dies ist unsere letzte Mahnung. Geht der Betrag nicht bis zum genannten Datum ein, m\''fcssen wir die Forderung ohne weitere Ank\''fcndigung an ein Inkassob\''fcro abgeben.\par }',
  '4;7;', 0, 1,
  'E', 1, 'A', 1000);

INSERT INTO SettingsPlaner (nID, nautoplaner, naktivvon, naktivbis, nzeiteinheit, nfarbe)
VALUES (1, 0, 28, 76, 30, 0);

INSERT INTO settings2 (id, var, wert, kuerzel) VALUES (1, 'W', 'Weide/Koppel', 'W');
INSERT INTO settings2 (id, var, wert, kuerzel) VALUES (2, 'L', 'Longieren', 'L');
INSERT INTO settings2 (id, var, wert, kuerzel) VALUES (3, 'R', 'Reiten', 'R');
INSERT INTO settings2 (id, var, wert, kuerzel) VALUES (4, 'S', '(Frei-)springen', 'S');
INSERT INTO settings2 (id, var, wert, kuerzel) VALUES (5, 'F', 'Führen', 'F');
INSERT INTO settings2 (id, var, wert, kuerzel) VALUES (6, 'V', 'Verschiedenes', 'V');

-- An example tenant; the user replaces it in the tenant window.
INSERT INTO SettingsMandant (nID, nMandantNr, nFilialNr, name, vorname, bezeichnung, Strasse,
  Land, PLZ, Ort, Telefon, Mobil, FAX, email, webseite, BLZ1, Bank1, IBAN1, BICSWIFT1, Konto1,
  BLZ2, Bank2, IBAN2, BICSWIFT2, Konto2, Steuernummer, UStIDNummer)
VALUES (1, 1, 0, 'Brückner', 'Marlene', 'Pferdepension Lindenweide', 'Am Lindenhang 7',
  'Deutschland', '12345', 'Musterstadt', '01234 567890', '0170 1234567', '01234 567891',
  'info@lindenweide.example', 'http://www.lindenweide.example',
  '12345678', 'Musterbank Musterstadt', 'DE87123456781234567890', 'MUSTDEM1XXX', '1234567890',
  '', '', '', '', '', '12/345/67890', 'DE123456789');

-- The built-in administrator: empty password. A set rights bit locks an area away, so 0 opens all.
INSERT INTO Kennwort (nID, Username, [Group], Password, rechte, rechtecrypt)
VALUES (1, 'vexor', '', '', 0, '');

-- Order kinds (10 is the default kind of new orders) ------------------------------------------------

INSERT INTO ZAuftragstyp (nID, text, report, titel) VALUES (0, '', '', '');
INSERT INTO ZAuftragstyp (nID, text, report, titel) VALUES (1, 'Angebot', '', 'Angebot');
INSERT INTO ZAuftragstyp (nID, text, report, titel) VALUES (2, 'Quittung', '', 'Quittung');
INSERT INTO ZAuftragstyp (nID, text, report, titel)
  VALUES (3, 'Bestellung an Lieferant', 'lstBestellung.QR2', 'Bestellung');
INSERT INTO ZAuftragstyp (nID, text, report, titel)
  VALUES (4, 'Barzahlungs-Vorgang', '', 'Barzahlung');
INSERT INTO ZAuftragstyp (nID, text, report, titel) VALUES (5, 'Lieferschein', '', 'Lieferschein');
INSERT INTO ZAuftragstyp (nID, text, report, titel) VALUES (10, 'Rechnung', '', 'Rechnung');

-- Payment conditions and payment kinds ------------------------------------------------------------

INSERT INTO zSkonto (nID, text, tage, betrag, prozent, rechtext, rechbemerkung)
  VALUES (0, '', 0, 0.0, 0.0, '', '');
INSERT INTO zSkonto (nID, text, tage, betrag, prozent, rechtext, rechbemerkung)
  VALUES (1, '14 Tage netto', 14, 0.0, 0.0,
  'Zahlbar innerhalb von 14 Tagen ohne Abzug.', '');
INSERT INTO zSkonto (nID, text, tage, betrag, prozent, rechtext, rechbemerkung)
  VALUES (2, '2 % Skonto bei Zahlung in 8 Tagen', 8, 0.0, 2.0,
  'Bei Zahlung innerhalb von 8 Tagen gewähren wir 2 % Skonto.', '');
INSERT INTO zSkonto (nID, text, tage, betrag, prozent, rechtext, rechbemerkung)
  VALUES (3, 'Sofort fällig', 0, 0.0, 0.0, 'Der Betrag ist sofort fällig.', '');

INSERT INTO zZahlungsart (nID, text, nskonto, nskonto2, kasse) VALUES (0, '', 0, 0, 0);
INSERT INTO zZahlungsart (nID, text, nskonto, nskonto2, kasse) VALUES (1, 'Bar', 3, 0, 1);
INSERT INTO zZahlungsart (nID, text, nskonto, nskonto2, kasse) VALUES (2, 'Überweisung', 1, 0, 0);
INSERT INTO zZahlungsart (nID, text, nskonto, nskonto2, kasse) VALUES (3, 'Lastschrift', 0, 0, 0);
INSERT INTO zZahlungsart (nID, text, nskonto, nskonto2, kasse) VALUES (4, 'EC-Karte', 3, 0, 1);

-- Addresses: person types and salutations --------------------------------------------------------

INSERT INTO zPersonentypen (nID, text, beschreibung, farbe) VALUES (0, '', '', 0);
INSERT INTO zPersonentypen (nID, text, beschreibung, farbe) VALUES (1, 'Kunde', 'Einsteller und Kunden', 0);
INSERT INTO zPersonentypen (nID, text, beschreibung, farbe) VALUES (2, 'Reitschüler', '', 8388736);
INSERT INTO zPersonentypen (nID, text, beschreibung, farbe) VALUES (3, 'Tierarzt', '', 128);
INSERT INTO zPersonentypen (nID, text, beschreibung, farbe) VALUES (4, 'Hufschmied', '', 10485760);
INSERT INTO zPersonentypen (nID, text, beschreibung, farbe) VALUES (5, 'Interessent', '', 8421504);
INSERT INTO zPersonentypen (nID, text, beschreibung, farbe) VALUES (6, 'Sonstige', '', 32768);

INSERT INTO ZAnrede (nID, text, briefanrede) VALUES (0, '', '');
INSERT INTO ZAnrede (nID, text, briefanrede) VALUES (1, 'Herr', 'Herrn');
INSERT INTO ZAnrede (nID, text, briefanrede) VALUES (2, 'Frau', 'Frau');
INSERT INTO ZAnrede (nID, text, briefanrede) VALUES (3, 'Familie', 'Familie');
INSERT INTO ZAnrede (nID, text, briefanrede) VALUES (4, 'Firma', 'Firma');
INSERT INTO ZAnrede (nID, text, briefanrede) VALUES (5, 'Herr Dr.', 'Herrn Dr.');
INSERT INTO ZAnrede (nID, text, briefanrede) VALUES (6, 'Frau Dr.', 'Frau Dr.');

-- Horses: kinds, breeds, status colours, shoeing rhythms, keeping, diseases ------------------------

INSERT INTO zTierarten (tmp, nID, Schluessel, Text, Text_lang, Skizze_dateiname)
  VALUES (0, 0, 0, '', '', '');
INSERT INTO zTierarten (tmp, nID, Schluessel, Text, Text_lang, Skizze_dateiname)
  VALUES (0, 1, 1, 'Pferd', 'Pferd', '');
INSERT INTO zTierarten (tmp, nID, Schluessel, Text, Text_lang, Skizze_dateiname)
  VALUES (0, 2, 2, 'Pony', 'Pony', '');
INSERT INTO zTierarten (tmp, nID, Schluessel, Text, Text_lang, Skizze_dateiname)
  VALUES (0, 3, 3, 'Esel', 'Esel', '');
INSERT INTO zTierarten (tmp, nID, Schluessel, Text, Text_lang, Skizze_dateiname)
  VALUES (0, 4, 4, 'Maultier', 'Maultier', '');

INSERT INTO ZPferderassen (nID, text) VALUES (0, '');
INSERT INTO ZPferderassen (nID, text) VALUES (1, 'Hannoveraner');
INSERT INTO ZPferderassen (nID, text) VALUES (2, 'Trakehner');
INSERT INTO ZPferderassen (nID, text) VALUES (3, 'Oldenburger');
INSERT INTO ZPferderassen (nID, text) VALUES (4, 'Holsteiner');
INSERT INTO ZPferderassen (nID, text) VALUES (5, 'Haflinger');
INSERT INTO ZPferderassen (nID, text) VALUES (6, 'Islandpferd');
INSERT INTO ZPferderassen (nID, text) VALUES (7, 'Friese');
INSERT INTO ZPferderassen (nID, text) VALUES (8, 'Araber');
INSERT INTO ZPferderassen (nID, text) VALUES (9, 'Quarter Horse');
INSERT INTO ZPferderassen (nID, text) VALUES (10, 'Shetlandpony');
INSERT INTO ZPferderassen (nID, text) VALUES (11, 'Deutsches Reitpony');
INSERT INTO ZPferderassen (nID, text) VALUES (12, 'Fjordpferd');
INSERT INTO ZPferderassen (nID, text) VALUES (13, 'Tinker');
INSERT INTO ZPferderassen (nID, text) VALUES (14, 'Englisches Vollblut');
INSERT INTO ZPferderassen (nID, text) VALUES (15, 'Warmblut');

INSERT INTO zPferdeStatus (nID, text, beschreibung, farbe) VALUES (0, '', '', 0);
INSERT INTO zPferdeStatus (nID, text, beschreibung, farbe) VALUES (1, 'Einsteller', 'Pensionspferd', 0);
INSERT INTO zPferdeStatus (nID, text, beschreibung, farbe) VALUES (2, 'Schulpferd', '', 32768);
INSERT INTO zPferdeStatus (nID, text, beschreibung, farbe) VALUES (3, 'Berittpferd', '', 10485760);
INSERT INTO zPferdeStatus (nID, text, beschreibung, farbe) VALUES (4, 'Verkaufspferd', '', 128);
INSERT INTO zPferdeStatus (nID, text, beschreibung, farbe) VALUES (5, 'Gastpferd', '', 8421504);
INSERT INTO zPferdeStatus (nID, text, beschreibung, farbe) VALUES (6, 'Rentner', '', 8388736);

INSERT INTO ZBeschlagsrhythmus (nID, text, tage) VALUES (0, '', 0);
INSERT INTO ZBeschlagsrhythmus (nID, text, tage) VALUES (1, '4 Wochen', 28);
INSERT INTO ZBeschlagsrhythmus (nID, text, tage) VALUES (2, '5 Wochen', 35);
INSERT INTO ZBeschlagsrhythmus (nID, text, tage) VALUES (3, '6 Wochen', 42);
INSERT INTO ZBeschlagsrhythmus (nID, text, tage) VALUES (4, '7 Wochen', 49);
INSERT INTO ZBeschlagsrhythmus (nID, text, tage) VALUES (5, '8 Wochen', 56);
INSERT INTO ZBeschlagsrhythmus (nID, text, tage) VALUES (6, '10 Wochen', 70);
INSERT INTO ZBeschlagsrhythmus (nID, text, tage) VALUES (7, '12 Wochen', 84);

INSERT INTO zHaltung (nID, text) VALUES (0, '');
INSERT INTO zHaltung (nID, text) VALUES (1, 'Box');
INSERT INTO zHaltung (nID, text) VALUES (2, 'Paddockbox');
INSERT INTO zHaltung (nID, text) VALUES (3, 'Offenstall');
INSERT INTO zHaltung (nID, text) VALUES (4, 'Bewegungsstall');
INSERT INTO zHaltung (nID, text) VALUES (5, 'Weide');

INSERT INTO ZPferdekrankheiten (nID, text, typ, beschreibung, skizze_dateiname)
  VALUES (0, '', '', '', '');
INSERT INTO ZPferdekrankheiten (nID, text, typ, beschreibung, skizze_dateiname)
  VALUES (1, 'Husten', 'Atemwege', '', '');
INSERT INTO ZPferdekrankheiten (nID, text, typ, beschreibung, skizze_dateiname)
  VALUES (2, 'Dämpfigkeit', 'Atemwege', '', '');
INSERT INTO ZPferdekrankheiten (nID, text, typ, beschreibung, skizze_dateiname)
  VALUES (3, 'Lahmheit', 'Bewegungsapparat', '', '');
INSERT INTO ZPferdekrankheiten (nID, text, typ, beschreibung, skizze_dateiname)
  VALUES (4, 'Arthrose', 'Bewegungsapparat', '', '');
INSERT INTO ZPferdekrankheiten (nID, text, typ, beschreibung, skizze_dateiname)
  VALUES (5, 'Hufrehe', 'Huf', '', '');
INSERT INTO ZPferdekrankheiten (nID, text, typ, beschreibung, skizze_dateiname)
  VALUES (6, 'Hufgeschwür', 'Huf', '', '');
INSERT INTO ZPferdekrankheiten (nID, text, typ, beschreibung, skizze_dateiname)
  VALUES (7, 'Kolik', 'Verdauung', '', '');
INSERT INTO ZPferdekrankheiten (nID, text, typ, beschreibung, skizze_dateiname)
  VALUES (8, 'Mauke', 'Haut', '', '');
INSERT INTO ZPferdekrankheiten (nID, text, typ, beschreibung, skizze_dateiname)
  VALUES (9, 'Sommerekzem', 'Haut', '', '');
INSERT INTO ZPferdekrankheiten (nID, text, typ, beschreibung, skizze_dateiname)
  VALUES (10, 'Bindehautentzündung', 'Auge', '', '');

-- Hoof protocol choices ---------------------------------------------------------------------------

INSERT INTO zBesonderheiten (nID, text) VALUES (0, '');
INSERT INTO zBesonderheiten (nID, text) VALUES (1, 'Eisen verloren');
INSERT INTO zBesonderheiten (nID, text) VALUES (2, 'Hornspalt');
INSERT INTO zBesonderheiten (nID, text) VALUES (3, 'Zwanghuf');
INSERT INTO zBesonderheiten (nID, text) VALUES (4, 'Flachhuf');
INSERT INTO zBesonderheiten (nID, text) VALUES (5, 'Steht unruhig');

INSERT INTO zHornqualitaet (nID, text) VALUES (0, '');
INSERT INTO zHornqualitaet (nID, text) VALUES (1, 'gut');
INSERT INTO zHornqualitaet (nID, text) VALUES (2, 'mittel');
INSERT INTO zHornqualitaet (nID, text) VALUES (3, 'schlecht');
INSERT INTO zHornqualitaet (nID, text) VALUES (4, 'brüchig');

INSERT INTO zStrahlfaeule (nID, text) VALUES (0, '');
INSERT INTO zStrahlfaeule (nID, text) VALUES (1, 'keine');
INSERT INTO zStrahlfaeule (nID, text) VALUES (2, 'leicht');
INSERT INTO zStrahlfaeule (nID, text) VALUES (3, 'mittel');
INSERT INTO zStrahlfaeule (nID, text) VALUES (4, 'stark');

INSERT INTO zEisenart (nID, text) VALUES (0, '');
INSERT INTO zEisenart (nID, text) VALUES (1, 'Normaleisen');
INSERT INTO zEisenart (nID, text) VALUES (2, 'Aluminiumeisen');
INSERT INTO zEisenart (nID, text) VALUES (3, 'Steckstolleneisen');
INSERT INTO zEisenart (nID, text) VALUES (4, 'Deckeleisen');
INSERT INTO zEisenart (nID, text) VALUES (5, 'Hufschuh');
INSERT INTO zEisenart (nID, text) VALUES (6, 'barhuf');

INSERT INTO zPflegehinweise (nID, text) VALUES (0, '');
INSERT INTO zPflegehinweise (nID, text) VALUES (1, 'Hufe täglich auskratzen');
INSERT INTO zPflegehinweise (nID, text) VALUES (2, 'Huföl zweimal pro Woche');
INSERT INTO zPflegehinweise (nID, text) VALUES (3, 'Strahl desinfizieren');
INSERT INTO zPflegehinweise (nID, text) VALUES (4, 'Trocken stellen');

-- Orders: shipping and delivery terms, units ------------------------------------------------------

INSERT INTO zVersandart (nID, text) VALUES (0, '');
INSERT INTO zVersandart (nID, text) VALUES (1, 'Abholung');
INSERT INTO zVersandart (nID, text) VALUES (2, 'Lieferung frei Hof');
INSERT INTO zVersandart (nID, text) VALUES (3, 'Spedition');

INSERT INTO zLieferbedingung (nID, text) VALUES (0, '');
INSERT INTO zLieferbedingung (nID, text) VALUES (1, 'frei Haus');
INSERT INTO zLieferbedingung (nID, text) VALUES (2, 'ab Lager');
INSERT INTO zLieferbedingung (nID, text) VALUES (3, 'zzgl. Fracht');

INSERT INTO Einheit (ID, einheit) VALUES (1, 'Stück');
INSERT INTO Einheit (ID, einheit) VALUES (2, 'kg');
INSERT INTO Einheit (ID, einheit) VALUES (3, 'Sack');
INSERT INTO Einheit (ID, einheit) VALUES (4, 'Ballen');
INSERT INTO Einheit (ID, einheit) VALUES (5, 'Liter');
INSERT INTO Einheit (ID, einheit) VALUES (6, 'Paar');
INSERT INTO Einheit (ID, einheit) VALUES (7, 'Stunde');

-- Categories and periods ---------------------------------------------------------------------------

INSERT INTO zKategorie (nID, Tabelle, Name, Farbe, Bemerkung)
  VALUES (1, 'Kalender', 'Hufschmied', 11920639, '');
INSERT INTO zKategorie (nID, Tabelle, Name, Farbe, Bemerkung)
  VALUES (2, 'Kalender', 'Tierarzt', 11920383, '');
INSERT INTO zKategorie (nID, Tabelle, Name, Farbe, Bemerkung)
  VALUES (3, 'Kalender', 'Reitunterricht', 12648384, '');
INSERT INTO zKategorie (nID, Tabelle, Name, Farbe, Bemerkung)
  VALUES (4, 'Artikel', 'Futter', 10092492, '');
INSERT INTO zKategorie (nID, Tabelle, Name, Farbe, Bemerkung)
  VALUES (5, 'Artikel', 'Einstreu', 13434828, '');
INSERT INTO zKategorie (nID, Tabelle, Name, Farbe, Bemerkung)
  VALUES (6, 'Artikel', 'Pflege', 16764108, '');

INSERT INTO Zeitraeume (nID, nVon, nBis, text) VALUES (1, 0, 89, '1. Quartal');
INSERT INTO Zeitraeume (nID, nVon, nBis, text) VALUES (2, 90, 180, '2. Quartal');
INSERT INTO Zeitraeume (nID, nVon, nBis, text) VALUES (3, 181, 272, '3. Quartal');
INSERT INTO Zeitraeume (nID, nVon, nBis, text) VALUES (4, 273, 364, '4. Quartal');
INSERT INTO Zeitraeume (nID, nVon, nBis, text) VALUES (5, 105, 288, 'Weidesaison');

-- Chart of accounts: the standard accounts and a small set of accounts ----------------------------

INSERT INTO Kontenrahmen (nID, kontenrahmen, standardkonto, standardkonto2, standardkontobuchen,
  standardkontokasse, nZahlungseingaenge, Beraternummer, Beratername, Anrede, Namenskuerzel,
  BeraterEMail, Mandantennummer)
VALUES (1, 'SKR03', 8400, 8300, 1200, 1000, 0, '', '', '', '', '', '');

INSERT INTO Konten (nID, Kontenrahmen, KontoNr, KontoName, Bemerkung) VALUES (1, 1, '1000', 'Kasse', '');
INSERT INTO Konten (nID, Kontenrahmen, KontoNr, KontoName, Bemerkung) VALUES (2, 1, '1200', 'Bank', '');
INSERT INTO Konten (nID, Kontenrahmen, KontoNr, KontoName, Bemerkung) VALUES (3, 1, '1400', 'Forderungen aus Lieferungen und Leistungen', '');
INSERT INTO Konten (nID, Kontenrahmen, KontoNr, KontoName, Bemerkung) VALUES (4, 1, '1576', 'Abziehbare Vorsteuer 19 %', '');
INSERT INTO Konten (nID, Kontenrahmen, KontoNr, KontoName, Bemerkung) VALUES (5, 1, '1571', 'Abziehbare Vorsteuer 7 %', '');
INSERT INTO Konten (nID, Kontenrahmen, KontoNr, KontoName, Bemerkung) VALUES (6, 1, '1600', 'Verbindlichkeiten aus Lieferungen und Leistungen', '');
INSERT INTO Konten (nID, Kontenrahmen, KontoNr, KontoName, Bemerkung) VALUES (7, 1, '1776', 'Umsatzsteuer 19 %', '');
INSERT INTO Konten (nID, Kontenrahmen, KontoNr, KontoName, Bemerkung) VALUES (8, 1, '1771', 'Umsatzsteuer 7 %', '');
INSERT INTO Konten (nID, Kontenrahmen, KontoNr, KontoName, Bemerkung) VALUES (9, 1, '3300', 'Wareneingang 7 % Vorsteuer', 'Futter');
INSERT INTO Konten (nID, Kontenrahmen, KontoNr, KontoName, Bemerkung) VALUES (10, 1, '3400', 'Wareneingang 19 % Vorsteuer', '');
INSERT INTO Konten (nID, Kontenrahmen, KontoNr, KontoName, Bemerkung) VALUES (11, 1, '4240', 'Gas, Strom, Wasser', '');
INSERT INTO Konten (nID, Kontenrahmen, KontoNr, KontoName, Bemerkung) VALUES (12, 1, '4360', 'Versicherungen', '');
INSERT INTO Konten (nID, Kontenrahmen, KontoNr, KontoName, Bemerkung) VALUES (13, 1, '4530', 'Laufende Kfz-Betriebskosten', '');
INSERT INTO Konten (nID, Kontenrahmen, KontoNr, KontoName, Bemerkung) VALUES (14, 1, '4805', 'Reparaturen und Instandhaltung', '');
INSERT INTO Konten (nID, Kontenrahmen, KontoNr, KontoName, Bemerkung) VALUES (15, 1, '4930', 'Bürobedarf', '');
INSERT INTO Konten (nID, Kontenrahmen, KontoNr, KontoName, Bemerkung) VALUES (16, 1, '8300', 'Erlöse 7 % USt', '');
INSERT INTO Konten (nID, Kontenrahmen, KontoNr, KontoName, Bemerkung) VALUES (17, 1, '8400', 'Erlöse 19 % USt', '');

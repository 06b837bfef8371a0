-- Schema catalogue of a data set at version 8.6.
--
-- One CREATE TABLE per table. Declared types are INTEGER, REAL, TEXT or BLOB only, because the
-- database layer takes each column's kind from its declared type. Every table keeps its own
-- record ID column (id or nID); rows are never addressed by rowid. Dates are REAL day numbers
-- (days since 1899-12-30, fraction = time of day, 0 = no date); money is REAL.
-- Flags that the lists filter on (papierkorb and the order states) default to 0 so that rows
-- inserted without them are listed.

-- Bookkeeping of the data set itself -----------------------------------------------------------

CREATE TABLE "_dbversion" ([nID] INTEGER, [db_version] TEXT, [prog_version] TEXT,
  [changedate] REAL, [user] TEXT, [rechnerid] TEXT, [rechnerid2] TEXT, [rechnerid3] TEXT,
  [rechnerid4] TEXT, [rechnerid5] TEXT);

CREATE TABLE "_tblOffsets" ([tbl] TEXT, [idMax] INTEGER DEFAULT 0);

-- Addresses -----------------------------------------------------------------------------------

CREATE TABLE "Besitzer" ([id] INTEGER, [KundenNr] TEXT, [DebitorNr] INTEGER DEFAULT 0,
  [Anrede] TEXT, [Name] TEXT, [Vorname] TEXT, [Zusatz] TEXT, [Strasse] TEXT, [Land] TEXT,
  [PLZ] TEXT, [Ort] TEXT, [Telefon] TEXT, [TelefonPrivat] TEXT, [TelefonHandy] TEXT, [FAX] TEXT,
  [telefon2] TEXT, [telefonmobil2] TEXT, [email] TEXT, [email2] TEXT, [url] TEXT,
  [adresse2] TEXT, [unternehmen] TEXT, [position] TEXT, [geburtstag] REAL,
  [aufgenommenam] REAL, [kuendigungam] REAL, [kuendigungsgrund] TEXT, [kfzkennzeichen] TEXT,
  [kfzstandort] TEXT, [nStatus] INTEGER DEFAULT 0, [status] TEXT, [duzen] INTEGER DEFAULT 0,
  [preisstufe] INTEGER DEFAULT 1, [zahlungsweise] INTEGER DEFAULT 0,
  [MitarbeiterID] INTEGER DEFAULT 0, [ust_id] TEXT, [USt1] REAL DEFAULT -1.0,
  [USt2] REAL DEFAULT -1.0, [BLZ] TEXT, [bank] TEXT, [bic_swift] TEXT, [KontoNr] TEXT,
  [iban] TEXT, [BLZ2] TEXT, [bank2] TEXT, [bic_swift2] TEXT, [KontoNr2] TEXT, [iban2] TEXT,
  [rst_fEinh] REAL, [rst_Intervall] INTEGER, [rst_fHinzu] REAL, [rst_fErhoehtAm] INTEGER,
  [account] TEXT, [foto] TEXT, [Tags] TEXT, [Bemerkung] TEXT, [bProfil] INTEGER DEFAULT 0,
  [msoutlook] INTEGER DEFAULT 0, [deaktiv] INTEGER DEFAULT 0, [fibu] INTEGER DEFAULT 0,
  [papierkorb] INTEGER DEFAULT 0, [erstelltam] REAL, [erstelltvon] TEXT);

CREATE TABLE "Lieferant" ([id] INTEGER, [Name] TEXT, [Zusatz] TEXT, [Strasse] TEXT,
  [PLZ] TEXT, [Ort] TEXT, [land] TEXT, [Telefon] TEXT, [FAX] TEXT, [url] TEXT, [email] TEXT,
  [Anrede] TEXT, [Ansprechpartner] TEXT, [ATelefonPrivat] TEXT, [ATelefonHandy] TEXT,
  [aemail] TEXT, [AErreichVon] REAL, [AErreichBis] REAL, [zahlungsbed] TEXT,
  [zahlungsweise] TEXT, [skonto] REAL DEFAULT 0, [skontotage] INTEGER DEFAULT 0, [BLZ] TEXT,
  [bank] TEXT, [KontoNr] TEXT, [iban] TEXT, [KreditorNr] INTEGER DEFAULT 0, [Tags] TEXT,
  [Bemerkung] TEXT, [fibu] INTEGER DEFAULT 0, [papierkorb] INTEGER DEFAULT 0,
  [erstelltam] REAL, [erstelltvon] TEXT);

CREATE TABLE "Mitarbeiter" ([id] INTEGER, [nr] INTEGER, [Farbe] INTEGER DEFAULT 16777215,
  [anrede] TEXT, [name] TEXT, [vorname] TEXT, [kuerzel] TEXT, [strasse] TEXT, [plz] TEXT,
  [ort] TEXT, [geburtstag] REAL, [position] TEXT, [telefon] TEXT, [telefonprivat] TEXT,
  [telefonhandy] TEXT, [fax] TEXT, [email] TEXT, [foto] TEXT, [Tags] TEXT, [bemerkung] TEXT,
  [papierkorb] INTEGER DEFAULT 0, [erstelltam] REAL, [erstelltvon] TEXT);

CREATE TABLE "mitarbeiterzeiten" ([id] INTEGER, [idMitarbeiter] INTEGER, [typ] INTEGER,
  [von] REAL, [bis] REAL, [vertreter] TEXT, [gestellt_am] REAL, [genehmigt_am] REAL,
  [abgelehnt_am] REAL, [genommen] INTEGER, [bemerkung] TEXT);

CREATE TABLE "Telefonbuch" ([ID] INTEGER);

CREATE TABLE "Notizen" ([nID] INTEGER, [tabelle] TEXT, [tabelle_id] INTEGER,
  [bemerkung] TEXT, [datum] REAL, [tags] TEXT, [erstelltam] REAL, [erstelltvon] TEXT);

CREATE TABLE "Papierkorb" ([ID] INTEGER, [name] TEXT, [tabelle] TEXT, [loeschdatum] REAL,
  [index] INTEGER);

CREATE TABLE "dokumente" ([id] INTEGER, [tabelle] TEXT, [idTab] INTEGER, [dateityp] TEXT,
  [pfad_lokal] TEXT, [pfad_rel] TEXT, [relevanz] INTEGER, [notiz] TEXT, [erstelltam] REAL,
  [erstelltvon] TEXT);

-- Users and settings -----------------------------------------------------------------------------

CREATE TABLE "Kennwort" ([nID] INTEGER, [Username] TEXT, [Group] TEXT, [Password] TEXT,
  [rechte] INTEGER DEFAULT 0, [rechtecrypt] TEXT);

CREATE TABLE "Settings" ([ID] INTEGER, [autoaktuell] INTEGER DEFAULT 0,
  [Listviewstyle] INTEGER DEFAULT 0, [Buttonstyle] INTEGER DEFAULT 0,
  [AutoDebitor] INTEGER DEFAULT 0, [StartDebitor] INTEGER DEFAULT 0,
  [AutoKreditor] INTEGER DEFAULT 0, [StartKreditor] INTEGER DEFAULT 0,
  [Eurofaktor1] REAL DEFAULT 1.0, [Eurofaktor1seit] REAL DEFAULT 0,
  [Eurofaktor2] REAL DEFAULT 1.0, [Eurofaktor2seit] REAL DEFAULT 0, [Basiswaehrung] TEXT,
  [Hauptwaehrung] INTEGER DEFAULT 1, [MwSt] REAL DEFAULT 0, [mwst2] REAL DEFAULT 0,
  [Mahnstufe1] INTEGER DEFAULT 0, [Mahnstufe2] INTEGER DEFAULT 0,
  [Mahnstufe3] INTEGER DEFAULT 0, [Mahnstufe4] INTEGER DEFAULT 0,
  [mahnbiszum] INTEGER DEFAULT 0, [mahngebuehr1] REAL DEFAULT 0,
  [mahngebuehr2] REAL DEFAULT 0, [mahngebuehr3] REAL DEFAULT 0,
  [mahngebuehr4] REAL DEFAULT 0, [mahngebuehrein] INTEGER DEFAULT 0,
  [mahnstufe1caption] TEXT, [mahnstufe2caption] TEXT, [mahnstufe3caption] TEXT,
  [mahnstufe4caption] TEXT, [mahnstufe1text] TEXT, [mahnstufe2text] TEXT,
  [mahnstufe3text] TEXT, [mahnstufe4text] TEXT, [hufprotokollaufrechnung] TEXT,
  [nabrechnungstyp] INTEGER DEFAULT 0, [nBelegAuto] INTEGER DEFAULT 0,
  [sBelegPraefixE] TEXT, [nBelegStartE] INTEGER DEFAULT 1, [sBelegPraefixA] TEXT,
  [nBelegStartA] INTEGER DEFAULT 1000);

CREATE TABLE "SettingsPlaner" ([nID] INTEGER, [nautoplaner] INTEGER DEFAULT 0,
  [naktivvon] INTEGER DEFAULT 0, [naktivbis] INTEGER DEFAULT 0,
  [nzeiteinheit] INTEGER DEFAULT 30, [nfarbe] INTEGER DEFAULT 0);

CREATE TABLE settings2 ([id] INTEGER, [var] TEXT, [wert] TEXT, [kuerzel] TEXT);

CREATE TABLE "SettingsMandant" ([nID] INTEGER, [nMandantNr] INTEGER, [nFilialNr] INTEGER,
  [name] TEXT, [vorname] TEXT, [bezeichnung] TEXT, [Strasse] TEXT, [Land] TEXT, [PLZ] TEXT,
  [Ort] TEXT, [Telefon] TEXT, [Mobil] TEXT, [FAX] TEXT, [email] TEXT, [webseite] TEXT,
  [BLZ1] TEXT, [Bank1] TEXT, [IBAN1] TEXT, [BICSWIFT1] TEXT, [Konto1] TEXT, [BLZ2] TEXT,
  [Bank2] TEXT, [IBAN2] TEXT, [BICSWIFT2] TEXT, [Konto2] TEXT, [Steuernummer] TEXT,
  [UStIDNummer] TEXT);

CREATE TABLE "SettingsSortier" ([nID] INTEGER);

-- Lookup tables ---------------------------------------------------------------------------------

CREATE TABLE "ZAnrede" ([nID] INTEGER, [text] TEXT, [briefanrede] TEXT);

CREATE TABLE "ZAuftragstyp" ([nID] INTEGER, [text] TEXT, [report] TEXT, [titel] TEXT);

CREATE TABLE "ZBeschlagsrhythmus" ([nID] INTEGER, [text] TEXT, [tage] INTEGER DEFAULT 0);

CREATE TABLE "zBesonderheiten" ([nID] INTEGER, [text] TEXT);

CREATE TABLE "zEisenart" ([nID] INTEGER, [text] TEXT);

CREATE TABLE "Zeitraeume" ([nID] INTEGER, [nVon] INTEGER, [nBis] INTEGER, [text] TEXT);

CREATE TABLE "ZeitraumPferde" ([nID] INTEGER);

CREATE TABLE "zHaltung" ([nID] INTEGER, [text] TEXT);

CREATE TABLE "zHornqualitaet" ([nID] INTEGER, [text] TEXT);

CREATE TABLE "zKategorie" ([nID] INTEGER, [Tabelle] TEXT, [Name] TEXT,
  [Farbe] INTEGER DEFAULT 16777215, [Bemerkung] TEXT);

CREATE TABLE "zLieferbedingung" ([nID] INTEGER, [text] TEXT);

CREATE TABLE "zPersonentypen" ([nID] INTEGER, [text] TEXT, [beschreibung] TEXT,
  [farbe] INTEGER DEFAULT 0);

CREATE TABLE "ZPferdekrankheiten" ([nID] INTEGER, [text] TEXT, [typ] TEXT,
  [beschreibung] TEXT, [skizze_dateiname] TEXT);

CREATE TABLE "ZPferderassen" ([nID] INTEGER, [text] TEXT);

CREATE TABLE "zPferdeStatus" ([nID] INTEGER, [text] TEXT, [beschreibung] TEXT,
  [farbe] INTEGER DEFAULT 0);

CREATE TABLE "zPflegehinweise" ([nID] INTEGER, [text] TEXT);

CREATE TABLE "zSkonto" ([nID] INTEGER, [text] TEXT, [tage] INTEGER DEFAULT 0,
  [betrag] REAL DEFAULT 0.0, [prozent] REAL DEFAULT 0.0, [rechtext] TEXT, [rechbemerkung] TEXT);

CREATE TABLE "zStrahlfaeule" ([nID] INTEGER, [text] TEXT);

CREATE TABLE zTierarten ([tmp] REAL, [nID] INTEGER, [Schluessel] INTEGER DEFAULT 0,
  [Text] TEXT, [Text_lang] TEXT, [Skizze_dateiname] TEXT);

CREATE TABLE "zVersandart" ([nID] INTEGER, [text] TEXT);

CREATE TABLE "zZahlungsart" ([nID] INTEGER, [text] TEXT, [nskonto] INTEGER DEFAULT 0,
  [nskonto2] INTEGER, [kasse] INTEGER);

CREATE TABLE "Einheit" ([ID] INTEGER, [einheit] TEXT);

-- Horses, stables and care ------------------------------------------------------------------------

CREATE TABLE "Pferd" ([id] INTEGER, [nr] TEXT, [Name] TEXT, [deaktiv] INTEGER DEFAULT 0,
  [nTierart] INTEGER DEFAULT 0, [nStatus] INTEGER DEFAULT 0, [farbe] TEXT,
  [kennzeichnung] TEXT, [kennz_nr] TEXT, [RassenIndex] INTEGER DEFAULT 0,
  [aufgenommenAm] REAL, [geburtsdatum] REAL, [Alter] REAL, [alteram] REAL,
  [todesdatum] REAL, [idVet] INTEGER, [geschlecht] INTEGER DEFAULT 0,
  [stellungvo] INTEGER DEFAULT 0, [stellunghi] INTEGER DEFAULT 0, [gewicht] REAL,
  [stockmass] REAL, [haltung] TEXT, [Bemerkung] TEXT, [Beschlagsrhythmus] INTEGER DEFAULT 0,
  [letzterBeschlag] REAL, [naechsterBeschlag] REAL, [naechsterVetTermin] REAL,
  [nae_termin_vet] REAL, [pass] INTEGER, [versnr] TEXT, [lebensnr] TEXT, [schranknr] TEXT,
  [halsbandnr] TEXT, [bSchlachtpferd] INTEGER DEFAULT 0, [einst_vertrag] TEXT,
  [beritt_vertrag] TEXT, [koppel_vertrag] TEXT, [idAdresse] INTEGER, [adresse] TEXT,
  [rasse] TEXT, [tierart] TEXT, [status] TEXT, [rhythmus] TEXT, [sfarbskala] TEXT,
  [idStall] INTEGER, [Stall] TEXT, [idKoppel] INTEGER, [Koppel] TEXT,
  [bProfil] INTEGER DEFAULT 0, [Tags] TEXT,
  [W] INTEGER, [W_rhythmus] INTEGER, [W_mitid] INTEGER, [W_algtyp] INTEGER, [W_algid] INTEGER,
  [L] INTEGER, [L_rhythmus] INTEGER, [L_mitid] INTEGER, [L_algtyp] INTEGER, [L_algid] INTEGER,
  [R] INTEGER, [R_rhythmus] INTEGER, [R_mitid] INTEGER, [R_algtyp] INTEGER, [R_algid] INTEGER,
  [S] INTEGER, [S_rhythmus] INTEGER, [S_mitid] INTEGER, [S_algtyp] INTEGER, [S_algid] INTEGER,
  [F] INTEGER, [F_rhythmus] INTEGER, [F_mitid] INTEGER, [F_algtyp] INTEGER, [F_algid] INTEGER,
  [V] INTEGER, [V_rhythmus] INTEGER, [V_mitid] INTEGER, [V_algtyp] INTEGER, [V_algid] INTEGER,
  [papierkorb] INTEGER DEFAULT 0, [erstelltam] REAL, [erstelltvon] TEXT);

CREATE TABLE "Verbind" ([ID] INTEGER, [pferdindex] INTEGER, [besitzerindex] INTEGER,
  [typ] INTEGER DEFAULT 0);

CREATE TABLE "pedigree" ([id] INTEGER, [idPferd] INTEGER, [V] TEXT, [M] TEXT, [VV] TEXT,
  [MV] TEXT, [VM] TEXT, [MM] TEXT, [VVV] TEXT, [MVV] TEXT, [VMV] TEXT, [MMV] TEXT, [VVM] TEXT,
  [MVM] TEXT, [VMM] TEXT, [MMM] TEXT);

CREATE TABLE "VerbindPferdKrankheit" ([ID] INTEGER, [pferdindex] INTEGER,
  [krankheitindex] INTEGER, [von] REAL, [bis] REAL, [behandlung] TEXT, [therapie] TEXT,
  [iZustand] INTEGER DEFAULT 0);

CREATE TABLE "Stall" ([ID] INTEGER, [Name] TEXT, [Strasse] TEXT, [Land] TEXT, [PLZ] TEXT,
  [Ort] TEXT, [Telefon] TEXT, [FAX] TEXT, [Anrede] TEXT, [Ansprechpartner] TEXT,
  [ATelefonPrivat] TEXT, [ATelefonHandy] TEXT, [AErreichVon] TEXT, [AErreichBis] TEXT,
  [BLZ] TEXT, [bank] TEXT, [KontoNr] TEXT, [iban] TEXT, [Bemerkung] TEXT, [Tags] TEXT,
  [nstatus] INTEGER DEFAULT 0, [papierkorb] INTEGER DEFAULT 0, [erstelltam] REAL,
  [erstelltvon] TEXT);

CREATE TABLE "VerbindStall" ([ID] INTEGER, [pferdindex] INTEGER, [stallindex] INTEGER);

CREATE TABLE "VerbindBesitzStall" ([ID] INTEGER, [stallindex] INTEGER,
  [besitzerindex] INTEGER);

CREATE TABLE "stallintern" ([id] INTEGER, [typ] TEXT, [name] TEXT,
  [anzboxen] INTEGER DEFAULT 0, [anzreihen] INTEGER DEFAULT 0, [skalierung] INTEGER DEFAULT 75,
  [bgcolor] INTEGER DEFAULT 16777215, [papierkorb] INTEGER DEFAULT 0,
  [gesperrt] INTEGER DEFAULT 0, [iGruppe] INTEGER, [xPos] INTEGER, [yPos] INTEGER,
  [nr_order] TEXT, [nr_start] INTEGER DEFAULT 1, [b_reitplaner] INTEGER DEFAULT 1);

CREATE TABLE "stallboxen_neu" ([id] INTEGER, [idStallIntern] INTEGER, [BoxNr] INTEGER,
  [BoxName] TEXT, [BoxArt] INTEGER, [bGesperrt] INTEGER, [bFohlen] INTEGER DEFAULT 0,
  [idPferd] INTEGER, [von] REAL, [bis] REAL, [bPaddock] INTEGER, [bKoppelzugang] INTEGER,
  [bFuettern] INTEGER, [Fuettern_Rhythmus] INTEGER, [Fuettern_idMit] INTEGER, [Misten] INTEGER,
  [Misten_Rhythmus] INTEGER, [Misten_idMit] INTEGER, [Saeubern] INTEGER,
  [Saeubern_Rhythmus] INTEGER, [Saeubern_idMit] INTEGER, [preis] REAL);

-- The box table of older data sets; kept empty so that the service tools and the ID repair,
-- which still name it, find it.
CREATE TABLE "stallboxen" ([ID] TEXT, [StallInternID] INTEGER, [BoxNr] INTEGER,
  [BoxArt] INTEGER, [PferdID] INTEGER, [DatumVon] REAL, [DatumBis] REAL, [mitPaddock] INTEGER,
  [mitKoppelgang] INTEGER, [Fuettern] INTEGER, [FuetternDatum] REAL, [FuetternRhythmus] INTEGER,
  [FuetternMitarbeiterID] INTEGER, [Misten] INTEGER, [MistenDatum] REAL,
  [MistenRhythmus] INTEGER, [MistenMitarbeiterID] INTEGER, [Saeubern] INTEGER,
  [SaeubernDatum] REAL, [SaeubernMitarbeiterID] TEXT, [Koppelgang] INTEGER,
  [KoppelgangRhythmus] INTEGER, [KoppelgangMitarbeiterID] INTEGER, [Preis] REAL DEFAULT 0.0,
  [weide] INTEGER, [weide_rhythmus] INTEGER, [weide_mitid] INTEGER, [longieren] INTEGER,
  [longieren_rhythmus] INTEGER, [longieren_mitid] INTEGER, [reiten] INTEGER,
  [reiten_rhythmus] INTEGER, [reiten_mitid] INTEGER, [springen] INTEGER,
  [springen_rhythmus] INTEGER, [springen_mitid] INTEGER, [fuehren] INTEGER,
  [fuehren_rhythmus] INTEGER, [fuehren_mitid] INTEGER, [verschiedenes] INTEGER,
  [verschiedenes_rhythmus] INTEGER, [verschiedenes_mitid] INTEGER, [gesperrt] INTEGER,
  [bFohlen] INTEGER DEFAULT 0, [boxname] TEXT, [W_algtyp] INTEGER, [W_algid] INTEGER,
  [L_algtyp] INTEGER, [L_algid] INTEGER, [R_algtyp] INTEGER, [R_algid] INTEGER,
  [S_algtyp] INTEGER, [S_algid] INTEGER, [F_algtyp] INTEGER, [F_algid] INTEGER,
  [V_algtyp] INTEGER, [V_algid] INTEGER);

CREATE TABLE "Koppel" ([id] INTEGER, [Papierkorb] INTEGER DEFAULT 0, [Status] INTEGER,
  [Bezeichnung] TEXT, [Lage] TEXT, [Kapazitaet_Pfd] INTEGER, [Belegung_Pfd] INTEGER,
  [Groesse_x] REAL, [Groesse_y] REAL, [Groesse_qm] REAL, [Bodentyp] INTEGER, [Zauntyp] INTEGER,
  [Infrastruktur] TEXT);

CREATE TABLE "VerbindBeschlag" ([ID] INTEGER, [pferdindex] INTEGER, [auftragindex] INTEGER,
  [datum] REAL, [datumbis] REAL, [naechstertermin] REAL, [ppn_name] TEXT, [tierart] TEXT,
  [geschlecht] TEXT, [alter] INTEGER, [id_pferd] INTEGER, [status] TEXT, [behandlung] TEXT,
  [besonderheitenAlt] TEXT, [besonderheiten] TEXT, [pflegehinweis] TEXT, [bemerkung] TEXT,
  [id_mit] INTEGER, [edit_huf1_4] INTEGER DEFAULT 0,
  [zehenwandwinkel] TEXT, [zw_vr] TEXT, [zw_hl] TEXT, [zw_hr] TEXT,
  [hufbreite] TEXT, [hufbreite_vr] TEXT, [hufbreite_hl] TEXT, [hufbreite_hr] TEXT,
  [strahlfaeule] TEXT, [strahlfaeule_vr] TEXT, [strahlfaeule_hl] TEXT, [strahlfaeule_hr] TEXT,
  [hornqualitaet] TEXT, [hornqualitaet_vr] TEXT, [hornqualitaet_hl] TEXT,
  [hornqualitaet_hr] TEXT, [eisengroesse] TEXT, [eisengroesse_vr] TEXT, [eisengroesse_hl] TEXT,
  [eisengroesse_hr] TEXT, [eisenart] TEXT, [eisenart_vr] TEXT, [eisenart_hl] TEXT,
  [eisenart_hr] TEXT, [z_ges] TEXT, [z_vl] TEXT, [z_vr] TEXT, [z_hl] TEXT, [z_hr] TEXT,
  [txt_vl] TEXT, [txt_vr] TEXT, [txt_hl] TEXT, [txt_hr] TEXT);

CREATE TABLE "pferdimpfung" ([ID] INTEGER, [PferdID] INTEGER, [Jahr] INTEGER,
  [Status] INTEGER, [geplant] INTEGER, [erledigt] INTEGER, [impfung1] REAL, [wk_jan] REAL,
  [impfung2] REAL, [wk_aprilmai] REAL, [impfung3] REAL, [wk_junijuli] REAL, [impfung4] REAL,
  [wk_augsept] REAL, [impfung5] REAL, [wk_oktnov] REAL, [impftyp1] INTEGER,
  [impftyp2] INTEGER, [impftyp3] INTEGER, [impftyp4] INTEGER, [impftyp5] INTEGER,
  [impfung6] INTEGER);

CREATE TABLE "kotuntersuchung" ([id] INTEGER, [idPferd] INTEGER, [idVet] INTEGER,
  [datum] REAL, [strongy] TEXT, [magendarm] TEXT, [asca] TEXT, [lunge] TEXT, [cocci] TEXT,
  [band] TEXT, [leberegel] TEXT, [giardien] TEXT, [krypto] TEXT, [sand] TEXT,
  [erstelltam] REAL, [erstelltvon] TEXT);

CREATE TABLE "futterplantempl" ([id] INTEGER, [Name] TEXT, [NameKurz] TEXT, [Farbe] INTEGER,
  [isTemplate] INTEGER,
  [momo] TEXT, [momi] TEXT, [moab] TEXT, [mozu] TEXT, [dimo] TEXT, [dimi] TEXT, [diab] TEXT,
  [dizu] TEXT, [mimo] TEXT, [mimi] TEXT, [miab] TEXT, [mizu] TEXT, [domo] TEXT, [domi] TEXT,
  [doab] TEXT, [dozu] TEXT, [frmo] TEXT, [frmi] TEXT, [frab] TEXT, [frzu] TEXT, [samo] TEXT,
  [sami] TEXT, [saab] TEXT, [sazu] TEXT, [somo] TEXT, [somi] TEXT, [soab] TEXT, [sozu] TEXT);

CREATE TABLE "futterplan" ([id] INTEGER, [idPferd] INTEGER, [idFPTyp] INTEGER, [von] REAL,
  [bis] REAL);

CREATE TABLE "fuhrpark" ([id] INTEGER, [papierkorb] INTEGER DEFAULT 0, [kennzeichen] TEXT,
  [modell] TEXT, [typ] TEXT, [farbe] TEXT, [jahr_herstellung] REAL, [jahr_kauf] REAL,
  [fahrgestellnr] TEXT, [kraftstoff] INTEGER, [odometer] INTEGER, [naewartung] REAL,
  [anschaffungswert] REAL, [zinssatz] REAL, [reifenkosten] REAL, [kraftstoffkosten] REAL,
  [schmierstoffkosten] REAL, [wartungskosten] REAL, [reparatur_ruecklage] REAL,
  [nutzungsdauer_j] INTEGER, [gesamtfahrleistung_km] INTEGER, [reifenfahrleistung_km] INTEGER,
  [kfzsteuer] REAL, [haftpflicht] REAL, [fahrzeugvers] REAL, [miete] REAL, [hu] REAL);

CREATE TABLE "behandlung" ([id] INTEGER, [papierkorb] INTEGER DEFAULT 0, [nr] TEXT,
  [idKd] INTEGER DEFAULT 0, [Kd] TEXT, [idMit] INTEGER DEFAULT 0, [Mit] TEXT,
  [idPfd] INTEGER DEFAULT 0, [Pfd] TEXT, [Termin] REAL, [Dauer] INTEGER DEFAULT 0,
  [nPreisstufe] INTEGER DEFAULT 0, [nRechnung] INTEGER DEFAULT 0, [idRechnung] INTEGER,
  [storniert] INTEGER DEFAULT 0, [t1] TEXT, [t2] TEXT, [t3] TEXT, [t4] TEXT, [t5] TEXT,
  [t6] TEXT, [t7] TEXT, [Diagnose] TEXT, [erstelltam] REAL, [erstelltvon] TEXT,
  [rechnr] TEXT, [gewicht] TEXT);

CREATE TABLE "verbindbehandlung" ([id] INTEGER, [idBhnd] INTEGER, [typ] INTEGER,
  [idA_L_GR] INTEGER, [nr] TEXT, [bezeichnung] TEXT, [einheit] TEXT, [anzahl] REAL,
  [preis] REAL, [ust] REAL, [dauer] REAL);

-- Riding lessons --------------------------------------------------------------------------------

CREATE TABLE "rstd_einst_std" ([id] INTEGER, [std_typ] INTEGER, [std_name] TEXT,
  [std_kurz] TEXT, [std_dauer] REAL, [std_maxTN] INTEGER, [std_einh] REAL, [std_farbe] INTEGER);

CREATE TABLE "rstd_einst_allg" ([id] INTEGER, [name] TEXT, [typ] TEXT, [wert] TEXT);

CREATE TABLE "rstd_stunde" ([id] INTEGER, [idStall] INTEGER DEFAULT 0, [datum] REAL,
  [idMit] INTEGER, [Mit] TEXT, [std_typ] INTEGER, [std_name] TEXT, [std_kurz] TEXT,
  [std_dauer] REAL, [std_maxTN] INTEGER, [std_einh] REAL, [std_farbe] INTEGER, [dauer] REAL,
  [notiz] TEXT, [tag] TEXT);

CREATE TABLE "rstd_teilnahme" ([id] INTEGER, [idStd] INTEGER, [idKd] INTEGER, [Kd] TEXT,
  [idPfd] INTEGER, [Pfd] TEXT, [kd_punkte] REAL, [tn_status] INTEGER,
  [tn_vorschlag] INTEGER DEFAULT 0, [fdt_status] REAL);

CREATE TABLE rstd_vorgaben ([id] INTEGER, [Papierkorb] INTEGER DEFAULT 0,
  [rstdTyp] INTEGER DEFAULT 0, [idMit] INTEGER DEFAULT 0, [Typ] INTEGER DEFAULT 0,
  [ZeitPunkt] REAL, [ZeitMonat] INTEGER DEFAULT 0, [ZeitWoche] TEXT, [Rhythmus] INTEGER DEFAULT 0,
  [Beginn] REAL, [Ende] REAL, [Beginnzeit] REAL, [Endezeit] REAL, [erstelltam] REAL,
  [erstelltvon] TEXT, [Bemerkung] TEXT, [Kategorie] INTEGER, [idstall] INTEGER DEFAULT 0);

CREATE TABLE rstd_vorgabe_schueler ([id] INTEGER, [idV] INTEGER, [idKd] INTEGER,
  [aktiv] INTEGER);

CREATE TABLE "rstd_zahlung" ([id] INTEGER, [idKd] INTEGER DEFAULT 0, [datum] REAL,
  [betrag] REAL, [idMit] INTEGER DEFAULT 0);

-- Services, articles and orders -----------------------------------------------------------------

CREATE TABLE "Leistungen" ([ID] INTEGER, [Nr] INTEGER DEFAULT 0, [Bezeichnung] TEXT,
  [s_kat_u_farbe] TEXT, [Arbeitsdauer] INTEGER DEFAULT 0, [MwSt] REAL, [preis1] REAL DEFAULT 0,
  [Preis2] REAL DEFAULT 0, [Preis3] REAL DEFAULT 0, [Preis4] REAL DEFAULT 0,
  [Preis5] REAL DEFAULT 0, [preis1Euro] REAL DEFAULT 0, [Preis2Euro] REAL DEFAULT 0,
  [Preis3Euro] REAL DEFAULT 0, [Preis4Euro] REAL DEFAULT 0, [Preis5Euro] REAL DEFAULT 0,
  [PreisMA] REAL DEFAULT 0, [PreisMAEuro] REAL DEFAULT 0, [Position] INTEGER DEFAULT 0,
  [Bemerkung] TEXT, [Tags] TEXT, [appID] INTEGER, [papierkorb] INTEGER DEFAULT 0,
  [erstelltam] REAL, [erstelltvon] TEXT);

CREATE TABLE "LeistGruppen" ([ID] INTEGER, [Nr] INTEGER DEFAULT 0, [Bezeichnung] TEXT,
  [Bemerkung] TEXT, [Position] INTEGER DEFAULT 0, [arbeitsdauer] INTEGER DEFAULT 0,
  [kosten] REAL DEFAULT 0, [kosteneuro] REAL DEFAULT 0, [s_kat_u_farbe] TEXT, [Tags] TEXT,
  [appID] INTEGER, [papierkorb] INTEGER DEFAULT 0, [erstelltam] REAL, [erstelltvon] TEXT);

CREATE TABLE "VerbindLeistgruppe" ([ID] INTEGER, [LeistGruppeIndex] INTEGER, [index] INTEGER,
  [typ] INTEGER, [anzahl] REAL DEFAULT 1, [position] INTEGER, [bezeichnung] TEXT);

CREATE TABLE "Artikel" ([ID] INTEGER, [Nr] INTEGER DEFAULT 0, [Bezeichnung] TEXT,
  [Zusatz] TEXT, [MwSt] REAL, [VKPreis1] REAL DEFAULT 0, [VKPreis2] REAL DEFAULT 0,
  [VKPreis3] REAL DEFAULT 0, [VKPreis4] REAL DEFAULT 0, [VKPreis5] REAL DEFAULT 0,
  [VKPreis1Euro] REAL DEFAULT 0, [VKPreis2Euro] REAL DEFAULT 0, [VKPreis3Euro] REAL DEFAULT 0,
  [VKPreis4Euro] REAL DEFAULT 0, [VKPreis5Euro] REAL DEFAULT 0, [EKPreis] REAL DEFAULT 0,
  [EKPreisEuro] REAL DEFAULT 0, [Position] INTEGER DEFAULT 0, [Beschreibung] TEXT,
  [Einheitindex] INTEGER DEFAULT 0, [Einheit] TEXT, [s_kat_u_farbe] TEXT,
  [Lieferantindex] INTEGER DEFAULT 0, [LagerNr] TEXT, [LagerOrt] TEXT,
  [Lagerbestand] REAL DEFAULT 0, [Mindestmenge] INTEGER DEFAULT 0, [Tags] TEXT, [appID] INTEGER,
  [papierkorb] INTEGER DEFAULT 0, [erstelltam] REAL, [erstelltvon] TEXT);

CREATE TABLE "VerbindProfil" ([ID] INTEGER, [pfd_kd] INTEGER DEFAULT 0,
  [pferdindex] INTEGER DEFAULT 0, [kdIndex] INTEGER DEFAULT 0, [typ] INTEGER, [index] INTEGER,
  [Bezeichnung] TEXT, [anzahl] REAL DEFAULT 1, [preis] REAL DEFAULT 0, [dauer] INTEGER DEFAULT 0,
  [W] INTEGER, [M] INTEGER, [Q] INTEGER, [J] INTEGER, [autoIDX] TEXT);

CREATE TABLE "Auftrag" ([ID] INTEGER, [auftragsnr] TEXT, [termin] REAL, [uhrzeit] REAL,
  [auftragstyp] INTEGER, [sAuftyp] TEXT, [bezeichnung] TEXT, [besitzerindex] INTEGER,
  [mitarbeiterindex] INTEGER DEFAULT 0, [adresse] TEXT, [monat] TEXT,
  [waehrung] INTEGER DEFAULT 0, [npreisstufe] INTEGER DEFAULT 1, [bezahltwie] INTEGER DEFAULT 0,
  [nkonto] INTEGER DEFAULT -1, [nKonto2] INTEGER DEFAULT 0, [arbeitsdauer] INTEGER DEFAULT 0,
  [mwst] REAL DEFAULT 0, [rechbetrag] REAL DEFAULT 0, [rechbetrag2] REAL DEFAULT 0,
  [zahlungsart] TEXT, [skontoText] TEXT, [skontotage] INTEGER DEFAULT 0,
  [skontoprozent] REAL DEFAULT 0, [skontoBetrag] REAL DEFAULT 0.0, [skonto] REAL DEFAULT 0,
  [rechnungsnr] TEXT, [belegnr] TEXT, [buchungstext] TEXT, [abgerechnet] INTEGER DEFAULT 0,
  [abgerechnetam] REAL DEFAULT 0, [gedrucktam] REAL DEFAULT 0, [angebotam] REAL,
  [bezahlt] INTEGER DEFAULT 0, [davonbezahlt] REAL DEFAULT 0, [bezahltam] REAL DEFAULT 0,
  [bezahltwo] TEXT, [mahnstufe1druck] REAL DEFAULT 0, [mahnstufe2druck] REAL DEFAULT 0,
  [mahnstufe3druck] REAL DEFAULT 0, [mahnstufe4druck] REAL DEFAULT 0,
  [nfibu] INTEGER DEFAULT 0, [versandart] TEXT, [lieferbedingung] TEXT,
  [Lieferung] INTEGER DEFAULT 0, [geliefertam] REAL DEFAULT 0.0, [lieferNotiz] TEXT,
  [rstd] INTEGER DEFAULT 0, [storniert] INTEGER DEFAULT 0, [Bemerkung] TEXT,
  [papierkorb] INTEGER DEFAULT 0, [erstelltam] REAL, [erstelltvon] TEXT);

CREATE TABLE "VbAuftragPferd" ([nID] INTEGER, [nauftragindex] INTEGER, [npferdindex] INTEGER,
  [termin] REAL, [uhrzeit] REAL, [nhufprotokoll] INTEGER DEFAULT 0);

CREATE TABLE "VerbindAuftrag" ([ID] INTEGER, [AuftragIndex] INTEGER, [nvbauftragindex] INTEGER,
  [Typ] INTEGER, [index] INTEGER, [Position] INTEGER DEFAULT 0, [Nr] INTEGER DEFAULT 0,
  [Bezeichnung] TEXT, [anzahl] REAL DEFAULT 1, [preis] REAL DEFAULT 0, [mwst] REAL DEFAULT 0,
  [dauer] INTEGER DEFAULT 0, [freezeLAGrp] TEXT, [geliefert] TEXT);

CREATE TABLE "RechnungsNr" ([ID] INTEGER, [rechnungsnr] TEXT, [auftragsnr] TEXT,
  [r_kreis] TEXT, [r_start] INTEGER, [r_nr] INTEGER);

CREATE TABLE programm ([id] INTEGER, [idKd] INTEGER, [idPfd] INTEGER, [idMit] INTEGER,
  [datum] REAL, [Typ] INTEGER, [auspraegung] TEXT, [sonstiges] TEXT);

CREATE TABLE "pension" ([id] INTEGER, [idKd] INTEGER, [idPfd] INTEGER, [jahr] INTEGER,
  [1] INTEGER, [2] INTEGER, [3] INTEGER, [4] INTEGER, [5] INTEGER, [6] INTEGER, [7] INTEGER,
  [8] INTEGER, [9] INTEGER, [10] INTEGER, [11] INTEGER, [12] INTEGER);

-- Cash book and accounting ----------------------------------------------------------------------

CREATE TABLE "Kasse" ([ID] INTEGER, [neinaus] INTEGER DEFAULT 0, [bezeichnung] TEXT,
  [buchungsnr] TEXT, [buchungstext] TEXT, [besitzerindex] INTEGER DEFAULT 0,
  [lieferantindex] INTEGER DEFAULT 0, [mitarbeiterindex] INTEGER DEFAULT -1,
  [pferdindex] INTEGER, [termin] REAL, [uhrzeit] REAL DEFAULT 0,
  [arbeitsdauer] INTEGER DEFAULT 0, [mwst] REAL DEFAULT 0, [betrag] REAL DEFAULT 0,
  [nKonto] INTEGER DEFAULT 0, [bemerkung] TEXT, [waehrung] INTEGER DEFAULT 0,
  [bezahltam] REAL DEFAULT 0, [bezahltwie] INTEGER DEFAULT 0, [bezahltwo] TEXT, [tags] TEXT,
  [prozentual] REAL DEFAULT 100.0, [rstd] INTEGER DEFAULT 0, [nfibu] INTEGER DEFAULT 0,
  [papierkorb] INTEGER DEFAULT 0, [erstelltam] REAL, [erstelltvon] TEXT);

CREATE TABLE "VbKassePferd" ([nID] INTEGER, [nKasseindex] INTEGER, [nPferdindex] INTEGER,
  [termin] REAL, [nhufprotokoll] INTEGER DEFAULT 0);

CREATE TABLE "BelegNrE" ([ID] INTEGER, [belegnr] TEXT, [nr] INTEGER, [b_kreis] TEXT,
  [b_start] INTEGER, [b_nr] INTEGER);

CREATE TABLE "BelegNrA" ([ID] INTEGER, [belegnr] TEXT, [nr] INTEGER, [b_kreis] TEXT,
  [b_start] INTEGER, [b_nr] INTEGER);

CREATE TABLE "Konten" ([nID] INTEGER, [Kontenrahmen] INTEGER DEFAULT 1, [KontoNr] TEXT,
  [KontoName] TEXT, [Bemerkung] TEXT);

CREATE TABLE "Kontenrahmen" ([nID] INTEGER, [kontenrahmen] TEXT,
  [standardkonto] INTEGER DEFAULT 0, [standardkonto2] INTEGER,
  [standardkontobuchen] INTEGER DEFAULT 0, [standardkontokasse] INTEGER DEFAULT 0,
  [nZahlungseingaenge] INTEGER DEFAULT 0, [Beraternummer] TEXT, [Beratername] TEXT,
  [Anrede] TEXT, [Namenskuerzel] TEXT, [BeraterEMail] TEXT, [Mandantennummer] TEXT);

CREATE TABLE "buchung" ([ID] INTEGER, [Hash] TEXT);

CREATE TABLE "buchung_paare" ([ID] INTEGER, [hbci_lief] TEXT, [lief] TEXT,
  [hbci_buchtext] TEXT, [buchtext] TEXT);

-- Appointments ----------------------------------------------------------------------------------

CREATE TABLE "Termine" ([ID] INTEGER, [ursprung] TEXT, [nPferd] INTEGER, [nVorgang] INTEGER,
  [nHufprotokoll] INTEGER, [Thema] TEXT, [Bemerkung] TEXT, [Ort] TEXT, [beginn] REAL,
  [ende] REAL, [beginnzeit] REAL, [endezeit] REAL, [nMitarbeiter] INTEGER, [Kategorie] INTEGER,
  [msoutlook] INTEGER DEFAULT 0, [papierkorb] INTEGER DEFAULT 0, [erstelltam] REAL,
  [erstelltvon] TEXT);

CREATE TABLE "TermineR" ([ID] INTEGER, [ursprung] TEXT, [nPferd] INTEGER, [Thema] TEXT,
  [Bemerkung] TEXT, [Ort] TEXT, [typ] INTEGER DEFAULT 0, [zeitpunkt] REAL, [rhythmus] INTEGER,
  [zeitwoche] TEXT, [Zeitmonat] INTEGER, [beginnzeit] REAL, [endezeit] REAL,
  [nMitarbeiter] INTEGER, [Kategorie] INTEGER, [papierkorb] INTEGER DEFAULT 0,
  [erstelltam] REAL, [erstelltvon] TEXT);

CREATE TABLE "Aufgaben" ([nID] INTEGER, [aufgabe] TEXT, [fertig] INTEGER DEFAULT 0,
  [pos] INTEGER, [idMit] INTEGER DEFAULT 0);

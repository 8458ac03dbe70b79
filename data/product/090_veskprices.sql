-- The Vesk price book: base units, motors, burners, gas trains, airflow, control and housing options,
-- coil cabinets and evaporative sections of the Vesk series, in U.S. dollars. Each table holds a row for
-- every key the pricing can build for a unit the selection offers: every model, cabinet type and
-- orientation, every motor of the fan chart, every burner step of 375 CFH, every gas-train size, every
-- airflow band of the make-up air damper, every control code, coil cabinet and evaporative key. The rows
-- are worked out from a few figures per model, so a price moves with the size of the unit.

-- The models: size index, base price and option scale.
CREATE TEMP TABLE VeskModels (Model TEXT, Size INTEGER, Base NUMERIC, Scale NUMERIC);
INSERT INTO VeskModels VALUES
    ('Vesk-24', 1, 18400, 0.60), ('Vesk-36', 2, 23800, 0.75), ('Vesk-40', 3, 27200, 0.85),
    ('Vesk-44', 4, 30900, 0.95), ('Vesk-49', 5, 34600, 1.05), ('Vesk-54', 6, 39800, 1.20),
    ('Vesk-60', 7, 44700, 1.35), ('Vesk-66', 8, 50200, 1.50), ('Vesk-73', 9, 57300, 1.70),
    ('Vesk-80', 10, 64800, 1.90), ('Vesk-89', 11, 73500, 2.15);
-- The evaporative module of the largest sizes serves both of them; its rows are the Vesk-80's.
CREATE TEMP TABLE VeskRows (Model TEXT, Size INTEGER, Scale NUMERIC);
INSERT INTO VeskRows SELECT Model, Size, Scale FROM VeskModels;
INSERT INTO VeskRows SELECT 'Vesk-80/Vesk-89', Size, Scale FROM VeskModels WHERE Model = 'Vesk-80';

-- The base unit by cabinet type and orientation, and the external fan motor with its belt guard.
CREATE TEMP TABLE VeskTypes (TYPE TEXT, Share NUMERIC);
INSERT INTO VeskTypes VALUES ('MUA', 1.00), ('FR', 1.06), ('AM', 1.12), ('VAV', 1.20), ('Burner Only', 0.45),
    ('Fan Only', 0.62), ('External Fan Motor with Belt Guard', 0.08);
CREATE TEMP TABLE VeskConfigs (CONFIG TEXT, Share NUMERIC);
INSERT INTO VeskConfigs VALUES ('H', 1.00), ('V', 1.04);
CREATE TABLE SVeskBaseUnit (Model TEXT, TYPE TEXT, CONFIG TEXT, PRICE NUMERIC);
CREATE INDEX SVeskBaseUnitKey ON SVeskBaseUnit (Model COLLATE NOCASE);
INSERT INTO SVeskBaseUnit SELECT Model, TYPE, CONFIG, round(Base * t.Share * c.Share / 10) * 10
    FROM VeskModels, VeskTypes t, VeskConfigs c;

-- Fan motors by supply and enclosure (premium efficiency), motor kits and NFPA79 wiring, per horsepower.
CREATE TEMP TABLE VeskHP (HP TEXT, HPValue NUMERIC);
INSERT INTO VeskHP VALUES ('.5', 0.5), ('.75', 0.75), ('1', 1), ('1.5', 1.5), ('2', 2), ('3', 3), ('5', 5),
    ('7.5', 7.5), ('10', 10), ('15', 15), ('20', 20), ('25', 25), ('30', 30), ('40', 40), ('50', 50), ('60', 60),
    ('75', 75), ('100', 100), ('125', 125), ('150', 150), ('200', 200);
CREATE TABLE SVeskMotors (HP TEXT, "2083ODP-HI" NUMERIC, "2083TEFC-HI" NUMERIC, "2303ODP-HI" NUMERIC,
                          "2303TEFC-HI" NUMERIC, "4603ODP-HI" NUMERIC, "4603TEFC-HI" NUMERIC, CAP460 NUMERIC,
                          CAP230 NUMERIC, SOFT460 NUMERIC, SOFT230 NUMERIC, VFD460 NUMERIC, VFD230 NUMERIC,
                          WIRING460 NUMERIC, WIRING230 NUMERIC, WIRING208 NUMERIC);
CREATE INDEX SVeskMotorsKey ON SVeskMotors (HP COLLATE NOCASE);
INSERT INTO SVeskMotors SELECT HP, round(160 + HPValue * 74), round(220 + HPValue * 92), round(155 + HPValue * 72),
    round(215 + HPValue * 90), round(150 + HPValue * 70), round(210 + HPValue * 88), round(240 + HPValue * 18),
    round(260 + HPValue * 20), round(680 + HPValue * 34), round(720 + HPValue * 38), round(1150 + HPValue * 96),
    round(1240 + HPValue * 108), round(420 + HPValue * 12), round(440 + HPValue * 13), round(450 + HPValue * 14)
FROM VeskHP;

-- Burners at every capacity step of 375 CFH, for the -NP1 and the -NP2 gas train.
CREATE TABLE SVeskBurner (CFH TEXT, Price1 NUMERIC, Price2 NUMERIC);
CREATE INDEX SVeskBurnerKey ON SVeskBurner (CFH COLLATE NOCASE);
WITH RECURSIVE Steps(n) AS (SELECT 1 UNION ALL SELECT n + 1 FROM Steps WHERE n < 38)
INSERT INTO SVeskBurner SELECT CAST(375 * n AS TEXT), 2400 + 310 * n, 2650 + 330 * n FROM Steps;

-- Burner code options and insurance gas trains by gas-train size.
CREATE TEMP TABLE VeskGasTrains (GTSIZE TEXT, Size INTEGER);
INSERT INTO VeskGasTrains VALUES ('1', 1), ('1.25', 2), ('1.5', 3), ('2', 4), ('2.5', 5), ('3', 6), ('3V4', 7),
    ('4', 8);
CREATE TABLE SVeskGasManPrice (GTSIZE TEXT, CM248PRICE1 NUMERIC, CM248PRICE2 NUMERIC, MNCODEPRICE1 NUMERIC,
                               MNCODEPRICE2 NUMERIC, CANADAPRICE NUMERIC, ANSI NUMERIC, FM NUMERIC, IRI NUMERIC);
CREATE INDEX SVeskGasManPriceKey ON SVeskGasManPrice (GTSIZE COLLATE NOCASE);
INSERT INTO SVeskGasManPrice SELECT GTSIZE, 900 + 140 * Size, 1350 + 180 * Size, 620 + 90 * Size, 980 + 130 * Size,
    760 + 110 * Size, 1800 + 420 * Size, 2300 + 510 * Size, 2600 + 560 * Size FROM VeskGasTrains;

-- Airflow options per model (and the evaporative module of the largest sizes).
CREATE TABLE SVeskAirflow (Model TEXT, FILTERH NUMERIC, FILTERU NUMERIC, FILTERPOLY NUMERIC, FILTERPLEAT NUMERIC,
                           FILTERALUM NUMERIC, MIXBOXH NUMERIC, MIXBOXU NUMERIC, FILTERSIDEADD NUMERIC,
                           HOODUNP NUMERIC, HOODP NUMERIC, HOODML NUMERIC, HOODF NUMERIC, HOODOAL NUMERIC,
                           HOODPL NUMERIC, SLEEVEDA NUMERIC, SLEEVERA NUMERIC, SLEEVEOA NUMERIC, DISCHPLATE NUMERIC,
                           HEAD1HOR NUMERIC, HEAD3HOR NUMERIC, HEAD4HOR NUMERIC, HEAD12POS NUMERIC,
                           HEAD32POS NUMERIC, HEAD42POS NUMERIC, HEAD1MOD NUMERIC, HEAD3MOD NUMERIC,
                           HEAD4MOD NUMERIC, HEAD1HV NUMERIC, HEAD3HV NUMERIC, HEAD4HV NUMERIC, INLETDAMP NUMERIC,
                           INLETDAMPLLFR NUMERIC, INLETDAMPLLAMVAV NUMERIC, INLETDAMPLLMUA NUMERIC);
CREATE INDEX SVeskAirflowKey ON SVeskAirflow (Model COLLATE NOCASE);
INSERT INTO SVeskAirflow SELECT Model, round(2600 * Scale), round(2900 * Scale), round(310 * Scale),
    round(420 * Scale), round(560 * Scale), round(3400 * Scale), round(3750 * Scale), round(640 * Scale),
    round(1500 * Scale), round(1800 * Scale), round(720 * Scale), round(2700 * Scale), round(1950 * Scale),
    round(2900 * Scale), round(880 * Scale), round(830 * Scale), round(860 * Scale), round(1100 * Scale),
    round(1900 * Scale), round(2500 * Scale), round(2900 * Scale), round(2600 * Scale), round(3300 * Scale),
    round(3800 * Scale), round(3400 * Scale), round(4100 * Scale), round(4700 * Scale), round(2300 * Scale),
    round(2950 * Scale), round(3450 * Scale), round(1700 * Scale), round(640 * Scale), round(2100 * Scale),
    round(1250 * Scale)
FROM VeskRows;

-- The make-up air inlet damper by the top of each airflow band.
CREATE TABLE SVeskInletDamperByCFM (MAXCFM NUMERIC, DAMPERPRICE NUMERIC);
CREATE INDEX SVeskInletDamperByCFMKey ON SVeskInletDamperByCFM (MAXCFM);
INSERT INTO SVeskInletDamperByCFM VALUES (15000, 1450), (20000, 1720), (25000, 1980), (30000, 2260), (40000, 2780),
    (50000, 3310), (60000, 3840), (70000, 4390), (80000, 4920), (90000, 5480), (120000, 6850);

-- Control options, packages and the HV damper adder of each model.
CREATE TABLE SVeskControls (Option TEXT, PRICE NUMERIC);
CREATE INDEX SVeskControlsKey ON SVeskControls (Option COLLATE NOCASE);
INSERT INTO SVeskControls VALUES
    ('GPR5', 640), ('GPR10', 890), ('GPR25', 1240), ('MPM', 385), ('M120BO', 210), ('M120BR', 265), ('MPPT', 145),
    ('MADI', 190), ('MBAH', 165), ('MCCL', 240), ('COD', 1150), ('MCO2', 980), ('MHK', 310), ('MDCR', 120),
    ('MGF', 260), ('MFS', 330), ('M7800', 890), ('MCS', 420), ('MFRR', 175), ('MSC', 290), ('MS', 350),
    ('MCR', 95), ('MLT', 135), ('MBSM', 60), ('MESM', 140), ('MSDFI', 720), ('MSDSL', 540), ('NPC', 860),
    ('NMDC', 410), ('NOAS', 230), ('DDC1a', 4200), ('DDC1b', 5100), ('DDC2', 4800), ('DDC3', 5350), ('DDC4', 5900),
    ('DDC5', 1150), ('DDC6a', 2400), ('DDC7', 1650), ('DDC8a', 1900), ('DDC9a', 780), ('DDC9b', 860),
    ('DDC10', 690), ('DDC11', 1450), ('DDC14', 240), ('DDC15', 180), ('DDC16', 320), ('NDDC1a', 2900),
    ('NDDC1b', 2500), ('NBR', 450), ('NSDC', 1250), ('NSRC', 1380), ('NDRC', 1790), ('CC1', 1600), ('CC2', 2350),
    ('CC3', 3100), ('CCVP', 140), ('CCML', 210), ('CCRS', 260);
INSERT INTO SVeskControls SELECT 'HVD' || Model, round(900 + 260 * Size) FROM VeskModels;

-- Housing options per model: curb and its add-ons, platforms, fan options, paint, stand, base and legs.
CREATE TABLE SVeskHousing (Model TEXT, CURB NUMERIC, CURBCOIL NUMERIC, CURBPLENUM NUMERIC, CURBMIXBOX NUMERIC,
                           CURBFILTER NUMERIC, CURBEVAP NUMERIC, CURBMOTOR NUMERIC, SERVPLATU NUMERIC,
                           SERVPLATH NUMERIC, SERVPLATFILTER NUMERIC, SERVPLATMIXBOX NUMERIC, SHEAVES NUMERIC,
                           ALUMCONE NUMERIC, CLWHEEL NUMERIC, CONEGUARD NUMERIC, BCOOLER NUMERIC, BELTGUARD NUMERIC,
                           PAINTMFA NUMERIC, PAINTMFAINT NUMERIC, PAINTOAFILTER NUMERIC, PAINTOAFILTERINT NUMERIC,
                           PAINTMIXBOX NUMERIC, PAINTMIXBOXINT NUMERIC, PAINTHEAD NUMERIC, PAINTHEADINT NUMERIC,
                           PAINTPLENUM NUMERIC, PAINTPLENUMINT NUMERIC, PAINTHOOD NUMERIC, PAINTHOODINT NUMERIC,
                           Stand NUMERIC, Base NUMERIC, Leg36 NUMERIC, Leg48 NUMERIC, Leg60 NUMERIC, Leg72 NUMERIC,
                           Leg84 NUMERIC, Leg96 NUMERIC);
CREATE INDEX SVeskHousingKey ON SVeskHousing (Model COLLATE NOCASE);
INSERT INTO SVeskHousing SELECT Model, round(2400 * Scale), round(900 * Scale), round(820 * Scale),
    round(1050 * Scale), round(960 * Scale), round(1120 * Scale), round(480 * Scale), round(3300 * Scale),
    round(2900 * Scale), round(1400 * Scale), round(1550 * Scale), round(380 * Scale), round(520 * Scale),
    round(1450 * Scale), round(210 * Scale), round(340 * Scale), round(290 * Scale), round(2100 * Scale),
    round(3900 * Scale), round(640 * Scale), round(1150 * Scale), round(720 * Scale), round(1300 * Scale),
    round(260 * Scale), round(470 * Scale), round(410 * Scale), round(760 * Scale), round(330 * Scale),
    round(590 * Scale), round(2750 * Scale), round(2150 * Scale), round(95 + 20 * Scale), round(110 + 22 * Scale),
    round(125 + 24 * Scale), round(140 + 26 * Scale), round(155 + 28 * Scale), round(170 + 30 * Scale)
FROM VeskModels;

-- Insulation, exhaust mode, ladders and vibration isolation per model (and the evaporative module of the
-- largest sizes, whose filter section is insulated by its own row).
CREATE TABLE SVeskHousing2 (Model TEXT, CAB1 NUMERIC, CAB2 NUMERIC, FANSECTION NUMERIC, BURNERSECTION NUMERIC,
                            Filter NUMERIC, MixBox NUMERIC, EXHWHOOD NUMERIC, EXHNOHOOD NUMERIC, BLADDER NUMERIC,
                            BLEXTRA NUMERIC, CLADDER NUMERIC, CLEXTRA NUMERIC, VIBISOSTD NUMERIC, VIBISOMB NUMERIC,
                            VIBISOCURB NUMERIC, VIBISOCMB NUMERIC, VIBISOSUSPEND NUMERIC, VIBISOSUSPENDMB NUMERIC,
                            VIBISOSUSPENDSP NUMERIC, VIBISOSUSPENDMBSP NUMERIC);
CREATE INDEX SVeskHousing2Key ON SVeskHousing2 (Model COLLATE NOCASE);
INSERT INTO SVeskHousing2 SELECT Model, round(1900 * Scale), round(2300 * Scale), round(1100 * Scale),
    round(950 * Scale), round(620 * Scale), round(740 * Scale), round(3600 * Scale), round(2900 * Scale),
    round(560 + 40 * Scale), round(48 + 4 * Scale), round(1280 + 60 * Scale), round(95 + 6 * Scale),
    round(880 * Scale), round(1240 * Scale), round(1050 * Scale), round(1420 * Scale), round(1310 * Scale),
    round(1690 * Scale), round(1580 * Scale), round(1960 * Scale)
FROM VeskRows;

-- Coil cabinets by option number (there is no option 13).
CREATE TABLE SVeskCoils (OPTION NUMERIC, PRICE NUMERIC);
CREATE INDEX SVeskCoilsKey ON SVeskCoils (OPTION);
INSERT INTO SVeskCoils VALUES (1, 3850), (2, 4280), (3, 5120), (4, 5640), (5, 5710), (6, 6230), (7, 6890), (8, 6950),
    (9, 7480), (10, 7560), (11, 8120), (12, 8840), (14, 9310), (15, 10250), (16, 10880), (17, 11520), (18, 11940),
    (19, 12610), (20, 13450), (21, 14720);

-- Evaporative sections by face velocity and key (the model and the letter of its airflow band), with the
-- size of the module: the model's own for its first band, the next size up for the others.
CREATE TEMP TABLE VeskEvapKeys (EVAP TEXT, Model TEXT, Letters TEXT);
INSERT INTO VeskEvapKeys VALUES
    ('550', 'Vesk-24', 'A'), ('550', 'Vesk-36', 'ABCDEF'), ('550', 'Vesk-40', 'ABCD'), ('550', 'Vesk-44', 'ABCDE'),
    ('550', 'Vesk-49', 'ABCDE'), ('550', 'Vesk-54', 'ABC'), ('550', 'Vesk-60', 'ABC'), ('550', 'Vesk-66', 'A'),
    ('550', 'Vesk-73', 'A'),
    ('750', 'Vesk-24', 'AB'), ('750', 'Vesk-36', 'ABCDE'), ('750', 'Vesk-40', 'ABCD'), ('750', 'Vesk-44', 'ABC'),
    ('750', 'Vesk-49', 'ABCDE'), ('750', 'Vesk-54', 'ABCDE'), ('750', 'Vesk-60', 'ABCDE'),
    ('750', 'Vesk-66', 'ABCD'), ('750', 'Vesk-73', 'ABC'), ('750', 'Vesk-80', 'A');
CREATE TABLE SVeskEVAP (EVAP TEXT, OPTION TEXT, PRICE NUMERIC, ECMSize TEXT);
CREATE INDEX SVeskEVAPKey ON SVeskEVAP (OPTION COLLATE NOCASE);
WITH RECURSIVE Letters(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM Letters WHERE i < 6)
INSERT INTO SVeskEVAP SELECT k.EVAP, k.Model || substr(k.Letters, i, 1),
    round((CASE k.EVAP WHEN '550' THEN 7800 ELSE 6900 END) * m.Scale + 450 * (i - 1)),
    CASE WHEN k.Model = 'Vesk-80' THEN 'Vesk-80/Vesk-89'
         WHEN i = 1 THEN k.Model
         ELSE (SELECT n.Model FROM VeskModels n WHERE n.Size = m.Size + 1) END
FROM VeskEvapKeys k JOIN VeskModels m ON m.Model = k.Model, Letters WHERE i <= length(k.Letters);

DROP TABLE VeskModels;
DROP TABLE VeskRows;
DROP TABLE VeskTypes;
DROP TABLE VeskConfigs;
DROP TABLE VeskHP;
DROP TABLE VeskGasTrains;
DROP TABLE VeskEvapKeys;

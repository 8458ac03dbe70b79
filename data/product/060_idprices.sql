-- The indirect-fired price book: base units, motors, disconnects, control options, housing, airflow and
-- filter options and weights of the Oskel series, and the burners, manifolds and regulators that the
-- indirect-fired and air-turnover lines share, in U.S. dollars and pounds. Each table holds a row for
-- every key the pricing can build for a unit the selection offers: every model, every motor of the
-- standard and larger-motor ladders, every supply, every filter-section size, and every capacity band,
-- burner type, gas-train standard and gas-train size. The rows are worked out from a few figures per
-- model, so a price moves with the size of the unit.

-- The models: size index, base price, option scale and blower-section weight.
CREATE TEMP TABLE OskelModels (Model TEXT, Size INTEGER, Base NUMERIC, Scale NUMERIC, Weight NUMERIC);
INSERT INTO OskelModels VALUES
    ('Oskel-35', 1, 11800, 0.60, 780), ('Oskel-45', 2, 12900, 0.65, 840), ('Oskel-50', 3, 13700, 0.70, 900),
    ('Oskel-65', 4, 15200, 0.78, 990), ('Oskel-75', 5, 16800, 0.85, 1080), ('Oskel-85', 6, 18100, 0.90, 1150),
    ('Oskel-100', 7, 20400, 1.00, 1260), ('Oskel-125', 8, 23900, 1.10, 1420), ('Oskel-150', 9, 27600, 1.22, 1600),
    ('Oskel-175', 10, 30800, 1.32, 1750), ('Oskel-200', 11, 34500, 1.45, 1950), ('Oskel-225', 12, 37900, 1.55, 2120),
    ('Oskel-250', 13, 41800, 1.68, 2300), ('Oskel-275', 14, 45200, 1.78, 2460), ('Oskel-300', 15, 49100, 1.90, 2650),
    ('Oskel-350', 16, 56300, 2.10, 2980), ('Oskel-400', 17, 62800, 2.30, 3300), ('Oskel-450', 18, 69900, 2.50, 3650);

-- The motors of the standard and larger-motor ladders.
CREATE TEMP TABLE OskelHP (hp TEXT, HPValue NUMERIC);
INSERT INTO OskelHP VALUES
    ('1', 1), ('1.5', 1.5), ('2', 2), ('3', 3), ('5', 5), ('7.5', 7.5), ('10', 10), ('15', 15), ('20', 20),
    ('25', 25), ('30', 30), ('40', 40), ('50', 50), ('60', 60), ('75', 75), ('100', 100);

-- The base unit: heat exchanger and blower.
CREATE TABLE IDBaseUnit (Model TEXT, HeatExchanger NUMERIC, Blower NUMERIC);
CREATE INDEX IDBaseUnitKey ON IDBaseUnit (Model COLLATE NOCASE);
INSERT INTO IDBaseUnit (Model, HeatExchanger, Blower)
SELECT Model, round(Base * 0.62 / 10) * 10, round(Base * 0.38 / 10) * 10 FROM OskelModels;

-- Blower motors by enclosure and supply class, and the adjustable drives of each motor.
CREATE TABLE IDMotors (hp TEXT, "1ODP-Std" NUMERIC, "1TEFC-Std" NUMERIC, "3ODP-Hi" NUMERIC, "3TEFC-Hi" NUMERIC,
                       "5753TEFC-Hi" NUMERIC, "Adj Drives" NUMERIC);
CREATE INDEX IDMotorsKey ON IDMotors (hp COLLATE NOCASE);
INSERT INTO IDMotors (hp, "1ODP-Std", "1TEFC-Std", "3ODP-Hi", "3TEFC-Hi", "5753TEFC-Hi", "Adj Drives")
SELECT hp, round(180 + HPValue * 95), round(220 + HPValue * 110), round(150 + HPValue * 70),
       round(210 + HPValue * 88), round(260 + HPValue * 96), round(120 + HPValue * 14)
FROM OskelHP;

CREATE TABLE IDMotorWeight (hp TEXT, Weight NUMERIC);
CREATE INDEX IDMotorWeightKey ON IDMotorWeight (hp COLLATE NOCASE);
INSERT INTO IDMotorWeight (hp, Weight) SELECT hp, round(30 + HPValue * 11) FROM OskelHP;

-- Fused disconnects by supply code and motor ("4603HP7.5"), mounted or shipped loose.
CREATE TEMP TABLE OskelVolts (Code TEXT, Adder NUMERIC);
INSERT INTO OskelVolts VALUES ('2081', 60), ('2083', 0), ('2301', 60), ('2303', 0), ('4603', 20), ('5753', 45);
CREATE TABLE IDDisconnect (VoltageHP TEXT, FusedPriceMounted NUMERIC, FusedPriceSL NUMERIC);
CREATE INDEX IDDisconnectKey ON IDDisconnect (VoltageHP COLLATE NOCASE);
INSERT INTO IDDisconnect (VoltageHP, FusedPriceMounted, FusedPriceSL)
SELECT v.Code || 'HP' || h.hp, round(340 + v.Adder + h.HPValue * 16), round(290 + v.Adder + h.HPValue * 14)
FROM OskelVolts v, OskelHP h;

-- Control options, the same on every model.
CREATE TABLE IDControls (Option TEXT, Price_Cntrl NUMERIC);
CREATE INDEX IDControlsKey ON IDControls (Option COLLATE NOCASE);
INSERT INTO IDControls (Option, Price_Cntrl) VALUES
    ('8.1BO', 980), ('8.1OF', 1120), ('8.1TS', 1260), ('8.1MOD', 1540), ('8.5OF', 1190), ('8.5TS', 1330),
    ('8.5M1', 1610), ('8.5M2', 1750), ('9.0', 210), ('9.1', 340), ('9.2', 460), ('1B', 150), ('3.0', 190),
    ('12.0', 240), ('14.0', 95), ('18.0', 420), ('20.0', 260), ('21.0', 260), ('22.0', 310), ('23.0', 180),
    ('27.0', 650), ('30', 1450), ('MSL', 280), ('MAI', 390), ('RBO', 140), ('RWU', 360), ('SDT', 720),
    ('COD', 540), ('CO2', 610), ('PPGSL', 420), ('PPGMTD', 690);

-- Housing options by model; "extra" prices are per section added to the burner/blower section.
CREATE TABLE IDHousing (Model TEXT, Curb16Price NUMERIC, Curb16extraprice NUMERIC, Curb24price NUMERIC,
                        Curb24extraprice NUMERIC, CurbShipAheadPrice NUMERIC, CurbAngleOnlyPrice NUMERIC,
                        CurbAngleOnlyExtraPrice NUMERIC, ServicePlatformPrice NUMERIC,
                        serviceplatformsectionprice NUMERIC, InsulPrice NUMERIC, InsulExtraPrice NUMERIC,
                        NeopreneHangerprice NUMERIC, NeopreneHangerExtraPrice NUMERIC, SpringHangerprice NUMERIC,
                        SpringHangerExtraPrice NUMERIC, NeoprenePadprice NUMERIC, NeoprenePadExtraPrice NUMERIC,
                        SpringPadprice NUMERIC, SpringPadExtraPrice NUMERIC, WafflePadHEBprice NUMERIC,
                        WafflePadFiltPrice NUMERIC, WafflePadMixBoxPrice NUMERIC, LubeLinesPrice NUMERIC,
                        PitchedRoofPrice NUMERIC, MountingStandPrice NUMERIC, WeatherizingHeatPrice NUMERIC);
CREATE INDEX IDHousingKey ON IDHousing (Model COLLATE NOCASE);
INSERT INTO IDHousing
SELECT Model, round(1400 * Scale), round(420 * Scale), round(1750 * Scale), round(520 * Scale), 250,
       round(600 * Scale), round(180 * Scale), round(2900 * Scale), round(850 * Scale), round(1100 * Scale),
       round(330 * Scale), round(380 * Scale), round(110 * Scale), round(560 * Scale), round(160 * Scale),
       round(300 * Scale), round(90 * Scale), round(470 * Scale), round(140 * Scale), round(240 * Scale),
       round(90 * Scale), round(110 * Scale), round(320 * Scale), round(1300 * Scale), round(1600 * Scale),
       round(950 * Scale)
FROM OskelModels;

-- Airflow options by model.
CREATE TABLE IDAirFlow (Model TEXT, HoodwBirdscreenPrice NUMERIC, InletDampPrice NUMERIC,
                        InletDampLowLeakPrice NUMERIC, DischargeDampPrice NUMERIC, DischargeDampLowLeakPrice NUMERIC,
                        SSSecondaryPrice NUMERIC, DDLouverPrice NUMERIC, DischPlenum4WayPrice NUMERIC,
                        DischPlenum3WayPrice NUMERIC, MixingBoxPrice NUMERIC, MixingBoxLLPrice NUMERIC);
CREATE INDEX IDAirFlowKey ON IDAirFlow (Model COLLATE NOCASE);
INSERT INTO IDAirFlow
SELECT Model, round(720 * Scale), round(840 * Scale), round(1180 * Scale), round(800 * Scale),
       round(1120 * Scale), round(2600 * Scale), round(640 * Scale), round(1500 * Scale), round(1350 * Scale),
       round(2100 * Scale), round(2650 * Scale)
FROM OskelModels;

-- Filter sections by model and section size: the standard filters and extra sets by model, the oversize
-- hood and damper of a high-efficiency section by its size.
CREATE TEMP TABLE FilterSizes (FilterModel TEXT, Size INTEGER);
INSERT INTO FilterSizes VALUES
    ('KRT-04', 1), ('KRT-06', 2), ('KRT-07', 3), ('KRT-12', 4), ('KRT-15', 5), ('KRT-20', 6), ('KRT-25', 7),
    ('KRT-27', 8), ('KRT-42', 9), ('KRT-54', 10), ('KRT-63', 11);
CREATE TABLE IDFilters (Model TEXT, FilterModel TEXT, FilterPermanentPrice NUMERIC, Filter30PleatedPrice NUMERIC,
                        Filter30PolyPrice NUMERIC, OversizeFAHood NUMERIC, OversizeDamper NUMERIC,
                        FilterExtraPerm NUMERIC, FilterExtrapleat NUMERIC, FilterExtraPoly NUMERIC);
CREATE INDEX IDFiltersKey ON IDFilters (Model COLLATE NOCASE, FilterModel COLLATE NOCASE);
INSERT INTO IDFilters
SELECT m.Model, f.FilterModel, round(1250 * m.Scale), round(1050 * m.Scale), round(980 * m.Scale),
       round(900 + f.Size * 140), round(1000 + f.Size * 160), round(260 * m.Scale), round(150 * m.Scale),
       round(130 * m.Scale)
FROM OskelModels m, FilterSizes f ORDER BY m.Size, f.Size;

CREATE TABLE HEFilterWeights (FilterModel TEXT, FilterWeight NUMERIC, OversizeFAHoodWeight NUMERIC,
                              OversizeDamperWeight NUMERIC);
CREATE INDEX HEFilterWeightsKey ON HEFilterWeights (FilterModel COLLATE NOCASE);
INSERT INTO HEFilterWeights SELECT FilterModel, 180 + Size * 45, 70 + Size * 14, 45 + Size * 9 FROM FilterSizes;

-- Section and option weights by model.
CREATE TABLE IDWeights (Model TEXT, HeatExchWeight NUMERIC, BlowerWeight NUMERIC, CoilSectionWeight NUMERIC,
                        VBFilterWeight NUMERIC, HoodWeight NUMERIC, WeatherizeWeight NUMERIC,
                        InletDamperWeight NUMERIC, DischargeDamperWeight NUMERIC, CurbWeight NUMERIC,
                        CurbExtraWeight NUMERIC, ServicePlatformWeight NUMERIC, ServicePlatformAddWeight NUMERIC,
                        MixingBoxWeight NUMERIC, MountingStandWeight NUMERIC, DDDischargeLouverWeight NUMERIC,
                        DischargePlenumWeight NUMERIC, GasBurnerWeight NUMERIC, OilBurnerWeight NUMERIC,
                        CombBurnerWeight NUMERIC);
CREATE INDEX IDWeightsKey ON IDWeights (Model COLLATE NOCASE);
INSERT INTO IDWeights
SELECT Model, round(Weight * 0.9), Weight, round(Weight * 0.35), round(Weight * 0.18), round(Weight * 0.08),
       round(Weight * 0.06), round(Weight * 0.05), round(Weight * 0.05), round(Weight * 0.22),
       round(Weight * 0.07), round(Weight * 0.15), round(Weight * 0.05), round(Weight * 0.3), round(Weight * 0.2),
       round(Weight * 0.04), round(Weight * 0.1), 90 + Size * 8, 110 + Size * 9, 140 + Size * 11
FROM OskelModels;

-- Burners and gas trains, which the air-turnover line prices from the same tables. The burner types of
-- the gas burners and of the oil and combination burners; a burner at 575/3/60 is listed apart.
CREATE TEMP TABLE GasTypes (BTYPE TEXT, Factor NUMERIC);
INSERT INTO GasTypes VALUES ('ONOFF', 1), ('HILOWOFF', 1.12), ('MOD31', 1.3), ('MOD81', 1.42), ('MOD101', 1.5);
CREATE TEMP TABLE OilTypes (BTYPE TEXT, Factor NUMERIC);
INSERT INTO OilTypes VALUES ('ONOFF', 1), ('HILOWOFF', 1.15), ('MOD', 1.35);
CREATE TEMP TABLE Supplies (Prefix TEXT, Factor NUMERIC);
INSERT INTO Supplies VALUES ('', 1), ('575-', 1.06);
CREATE TEMP TABLE Trains (FMORXL TEXT, Factor NUMERIC);
INSERT INTO Trains VALUES ('FM', 1.1), ('XL', 1);

-- The capacity bands, with their order in their table.
CREATE TEMP TABLE Bands (Kind TEXT, Band TEXT, Step INTEGER);
INSERT INTO Bands VALUES
    ('GASBURNER', '300-700', 1), ('GASBURNER', '701-1075', 2), ('GASBURNER', '1076-1260', 3),
    ('GASBURNER', '1261-2200', 4), ('GASBURNER', '2201-2500', 5), ('GASBURNER', '2501-3080', 6),
    ('GASBURNER', '3081-4200', 7), ('GASBURNER', '4201-4718', 8), ('GASBURNER', '4719-5250', 9),
    ('GASBURNER', '5251-5600', 10),
    ('OILBURNER', '300-625', 1), ('OILBURNER', '626-938', 2), ('OILBURNER', '939-1250', 3),
    ('OILBURNER', '1251-1875', 4), ('OILBURNER', '1876-2500', 5), ('OILBURNER', '2501-3125', 6),
    ('OILBURNER', '3126-5000', 7),
    ('COMBOBURNER', '300-980', 1), ('COMBOBURNER', '981-1260', 2), ('COMBOBURNER', '1261-2200', 3),
    ('COMBOBURNER', '2201-2500', 4), ('COMBOBURNER', '2501-3080', 5), ('COMBOBURNER', '3081-4200', 6),
    ('COMBOBURNER', '4201-4718', 7), ('COMBOBURNER', '4719-5250', 8), ('COMBOBURNER', '5251-5600', 9),
    ('OILMANIFOLD', '2.5-4.5', 1), ('OILMANIFOLD', '4.6-6.7', 2), ('OILMANIFOLD', '6.8-8.9', 3),
    ('OILMANIFOLD', '9.0-13.4', 4), ('OILMANIFOLD', '13.5-17.9', 5), ('OILMANIFOLD', '18.0-22.0', 6),
    ('OILMANIFOLD', '22.1-36.0', 7),
    ('COMBOOIL', '2.2-7.0', 1), ('COMBOOIL', '7.1-9.7', 2), ('COMBOOIL', '9.8-15.7', 3),
    ('COMBOOIL', '15.8-17.8', 4), ('COMBOOIL', '17.9-22.0', 5), ('COMBOOIL', '22.1-30.0', 6),
    ('COMBOOIL', '30.1-33.7', 7), ('COMBOOIL', '33.8-37.5', 8), ('COMBOOIL', '37.6-40.0', 9);
-- A gas manifold row serves a natural-gas band and the LP band of the same manifold, and has one
-- gas-train size.
CREATE TEMP TABLE GasManifoldBands (GASCAPACITY TEXT, LPCAPACITY TEXT, GTSIZE TEXT, Step INTEGER);
INSERT INTO GasManifoldBands VALUES
    ('300-400', '195-260', '3/4', 1), ('401-938', '261-609', '1', 2), ('939-1000', '610-650', '1', 3),
    ('1001-1250', '651-812', '1-1/4', 4), ('1251-1875', '813-1218', '1-1/2', 5),
    ('1876-2500', '1219-1625', '2', 6), ('2501-3125', '1626-2031', '2', 7),
    ('3126-5000', '2032-3250', '2-1/2', 8), ('5001-5600', '3251-3640', '3', 9);

CREATE TABLE BurnerGas (CAPACITY TEXT, BTYPE TEXT, PRICE NUMERIC);
CREATE INDEX BurnerGasKey ON BurnerGas (CAPACITY COLLATE NOCASE, BTYPE COLLATE NOCASE);
INSERT INTO BurnerGas
SELECT b.Band, s.Prefix || t.BTYPE, round((2400 + b.Step * 850) * t.Factor * s.Factor / 10) * 10
FROM Bands b, GasTypes t, Supplies s WHERE b.Kind = 'GASBURNER';

CREATE TABLE BurnerOil (CAPACITY TEXT, BTYPE TEXT, PRICE NUMERIC);
CREATE INDEX BurnerOilKey ON BurnerOil (CAPACITY COLLATE NOCASE, BTYPE COLLATE NOCASE);
INSERT INTO BurnerOil
SELECT b.Band, s.Prefix || t.BTYPE, round((3100 + b.Step * 1050) * t.Factor * s.Factor / 10) * 10
FROM Bands b, OilTypes t, Supplies s WHERE b.Kind = 'OILBURNER';

CREATE TABLE BurnerCombo (Capacity TEXT, BTYPE TEXT, PRICE NUMERIC);
CREATE INDEX BurnerComboKey ON BurnerCombo (Capacity COLLATE NOCASE, BTYPE COLLATE NOCASE);
INSERT INTO BurnerCombo
SELECT b.Band, s.Prefix || t.BTYPE, round((4600 + b.Step * 1300) * t.Factor * s.Factor / 10) * 10
FROM Bands b, OilTypes t, Supplies s WHERE b.Kind = 'COMBOBURNER';

CREATE TABLE ManifoldGas (GASCAPACITY TEXT, LPCAPACITY TEXT, FMORXL TEXT, BTYPE TEXT, PRICE NUMERIC, GTSIZE TEXT);
CREATE INDEX ManifoldGasNatural ON ManifoldGas (GASCAPACITY COLLATE NOCASE, FMORXL COLLATE NOCASE,
                                                BTYPE COLLATE NOCASE);
CREATE INDEX ManifoldGasLP ON ManifoldGas (LPCAPACITY COLLATE NOCASE, FMORXL COLLATE NOCASE, BTYPE COLLATE NOCASE);
INSERT INTO ManifoldGas
SELECT b.GASCAPACITY, b.LPCAPACITY, g.FMORXL, t.BTYPE, round((900 + b.Step * 420) * g.Factor * t.Factor / 10) * 10,
       b.GTSIZE
FROM GasManifoldBands b, Trains g, GasTypes t;

CREATE TABLE ManifoldComboGas (GASCAPACITY TEXT, LPCAPACITY TEXT, FMORXL TEXT, BTYPE TEXT, PRICE NUMERIC,
                               GTSIZE TEXT);
CREATE INDEX ManifoldComboGasNatural ON ManifoldComboGas (GASCAPACITY COLLATE NOCASE, FMORXL COLLATE NOCASE,
                                                          BTYPE COLLATE NOCASE);
CREATE INDEX ManifoldComboGasLP ON ManifoldComboGas (LPCAPACITY COLLATE NOCASE, FMORXL COLLATE NOCASE,
                                                     BTYPE COLLATE NOCASE);
INSERT INTO ManifoldComboGas
SELECT b.GASCAPACITY, b.LPCAPACITY, g.FMORXL, t.BTYPE, round((1000 + b.Step * 440) * g.Factor * t.Factor / 10) * 10,
       b.GTSIZE
FROM GasManifoldBands b, Trains g, OilTypes t;

CREATE TABLE ManifoldOil (GPH TEXT, BTYPE TEXT, FMORXL TEXT, PRICE NUMERIC);
CREATE INDEX ManifoldOilKey ON ManifoldOil (GPH COLLATE NOCASE, BTYPE COLLATE NOCASE, FMORXL COLLATE NOCASE);
INSERT INTO ManifoldOil
SELECT b.Band, t.BTYPE, g.FMORXL, round((700 + b.Step * 260) * g.Factor * t.Factor / 10) * 10
FROM Bands b, OilTypes t, Trains g WHERE b.Kind = 'OILMANIFOLD';

CREATE TABLE ManifoldComboOil (GPH TEXT, BTYPE TEXT, FMORXL TEXT, PRICE NUMERIC);
CREATE INDEX ManifoldComboOilKey ON ManifoldComboOil (GPH COLLATE NOCASE, BTYPE COLLATE NOCASE,
                                                      FMORXL COLLATE NOCASE);
INSERT INTO ManifoldComboOil
SELECT b.Band, t.BTYPE, g.FMORXL, round((800 + b.Step * 240) * g.Factor * t.Factor / 10) * 10
FROM Bands b, OilTypes t, Trains g WHERE b.Kind = 'COMBOOIL';

-- High-pressure gas regulators by gas-train size.
CREATE TABLE PressureRegulators (GTSIZE TEXT, PRICE NUMERIC);
CREATE INDEX PressureRegulatorsKey ON PressureRegulators (GTSIZE COLLATE NOCASE);
INSERT INTO PressureRegulators VALUES
    ('3/4', 380), ('1', 460), ('1-1/4', 590), ('1-1/2', 720), ('2', 940), ('2-1/2', 1380), ('3', 1860);

DROP TABLE OskelModels;
DROP TABLE OskelHP;
DROP TABLE OskelVolts;
DROP TABLE FilterSizes;
DROP TABLE GasTypes;
DROP TABLE OilTypes;
DROP TABLE Supplies;
DROP TABLE Trains;
DROP TABLE Bands;
DROP TABLE GasManifoldBands;

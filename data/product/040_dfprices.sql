-- The direct-fired price book: base units, motors, drives, options and weights of the Lumo series, in
-- U.S. dollars and pounds. Each table holds a row for every key the pricing can build for a unit the
-- selection offers: every model with every chart step of its airflow range, every standard motor from
-- 1/2 to 50 HP (to 75 HP on the largest models), every supply voltage, every horsepower of the exhaust-fan and starter lists, and each
-- option the model can carry. The rows are worked out from a few figures per model, so a price moves
-- with the airflow, the motor and the size of the unit.

-- The models: base price and price per CFM of the chart step, option scale, and base weight.
CREATE TEMP TABLE LumoModels (Model TEXT, Large INTEGER, Base NUMERIC, PerCFM NUMERIC, Scale NUMERIC,
                              Weight NUMERIC);
INSERT INTO LumoModels VALUES
    ('Lumo-05', 0, 6800, 0.90, 0.70, 620),
    ('Lumo-10', 0, 9400, 0.80, 0.85, 980),
    ('Lumo-10B', 0, 11200, 0.75, 0.95, 1150),
    ('Lumo-20', 0, 15800, 0.62, 1.10, 1680),
    ('Lumo-30', 0, 23500, 0.55, 1.30, 2450),
    ('Lumo-40', 1, 36800, 0.52, 1.60, 3900),
    ('Lumo-50', 1, 44900, 0.50, 1.80, 4700);

-- The chart steps of each model's airflow range.
CREATE TEMP TABLE LumoSteps (Model TEXT, CFM NUMERIC);
INSERT INTO LumoSteps VALUES
    ('Lumo-05', 1000), ('Lumo-05', 2000), ('Lumo-05', 3000), ('Lumo-05', 4000),
    ('Lumo-10', 4000), ('Lumo-10', 5000), ('Lumo-10', 6000), ('Lumo-10', 7000), ('Lumo-10', 8000),
    ('Lumo-10', 9000), ('Lumo-10', 10000),
    ('Lumo-10B', 7000), ('Lumo-10B', 8000), ('Lumo-10B', 9000), ('Lumo-10B', 10000), ('Lumo-10B', 11000),
    ('Lumo-10B', 12000), ('Lumo-10B', 13000), ('Lumo-10B', 14000),
    ('Lumo-20', 12000), ('Lumo-20', 14000), ('Lumo-20', 16000), ('Lumo-20', 18000), ('Lumo-20', 20000),
    ('Lumo-20', 22000), ('Lumo-20', 25000),
    ('Lumo-30', 25000), ('Lumo-30', 27500), ('Lumo-30', 30000), ('Lumo-30', 32500), ('Lumo-30', 35000),
    ('Lumo-30', 37500), ('Lumo-30', 40000),
    ('Lumo-40', 35000), ('Lumo-40', 37500), ('Lumo-40', 40000), ('Lumo-40', 42500), ('Lumo-40', 45000),
    ('Lumo-40', 47500),
    ('Lumo-50', 45000), ('Lumo-50', 47500), ('Lumo-50', 50000), ('Lumo-50', 52500), ('Lumo-50', 55000),
    ('Lumo-50', 57500), ('Lumo-50', 60000);

-- The standard motors.
CREATE TEMP TABLE LumoHP (HP NUMERIC);
INSERT INTO LumoHP VALUES (0.5), (0.75), (1), (1.5), (2), (3), (5), (7.5), (10), (15), (20), (25), (30), (40), (50);
-- The largest models' chart goes on to 60 and 75 HP; their motor and their own drive are priced by motor.
CREATE TEMP TABLE LargeHP (HP NUMERIC);
INSERT INTO LargeHP SELECT HP FROM LumoHP;
INSERT INTO LargeHP VALUES (60), (75);

-- The supply voltages, with the single-phase ones dearer to drive.
CREATE TEMP TABLE LumoVolts (VOLT TEXT, Phase INTEGER);
INSERT INTO LumoVolts VALUES
    ('208/3/60', 3), ('230/3/60', 3), ('460/3/60', 3), ('575/3/60', 3), ('208/1/60', 1), ('230/1/60', 1);

-- The exhaust-fan and starter horsepowers the Airflow screen lists.
CREATE TEMP TABLE ExhaustHP (HP NUMERIC);
INSERT INTO ExhaustHP VALUES (1), (2), (3), (5), (7.5), (10), (15), (20), (25), (30);
CREATE TEMP TABLE StarterHP (HP NUMERIC);
INSERT INTO StarterHP VALUES (1), (1.5), (2), (3), (5), (7.5);

-- The configurations: suffix of the base unit's model key, its adder, and the voltage classes it is
-- listed under (a VAV unit of the smaller models includes its drive, so it is listed by supply).
CREATE TEMP TABLE LumoConfigs (Suffix TEXT, VOLT TEXT, Adder NUMERIC);
INSERT INTO LumoConfigs VALUES
    ('-MUA', 'NA', 0), ('-FR', 'NA', 1200), ('-AM', 'NA', 1800), ('-SC', 'NA', 2200), ('-SC2', 'NA', 2500),
    ('-VAV', 'NA', 2600), ('-VAV', '208/230', 4900), ('-VAV', '460', 4300);

CREATE TABLE DFBaseUnit (Model TEXT, CFM NUMERIC, HP NUMERIC, VOLT TEXT, HPrice NUMERIC, VPrice NUMERIC);
CREATE INDEX DFBaseUnitKey ON DFBaseUnit (Model COLLATE NOCASE, VOLT COLLATE NOCASE, CFM, HP);
-- The smaller models by motor and voltage class; the Lumo-05 is built for make-up air only.
INSERT INTO DFBaseUnit (Model, CFM, HP, VOLT, HPrice, VPrice)
SELECT m.Model || c.Suffix, s.CFM, h.HP, c.VOLT,
       round((m.Base + s.CFM * m.PerCFM + h.HP * 185 + c.Adder) / 10) * 10,
       round((m.Base + s.CFM * m.PerCFM + h.HP * 185 + c.Adder) * 1.06 / 10) * 10
FROM LumoModels m JOIN LumoSteps s ON s.Model = m.Model, LumoHP h, LumoConfigs c
WHERE m.Large = 0 AND (m.Model <> 'Lumo-05' OR c.Suffix = '-MUA');
-- The largest models by airflow alone: their motor and drive are priced apart.
INSERT INTO DFBaseUnit (Model, CFM, HP, VOLT, HPrice, VPrice)
SELECT m.Model || c.Suffix, s.CFM, NULL, NULL,
       round((m.Base + s.CFM * m.PerCFM + c.Adder * 1.5) / 10) * 10,
       round((m.Base + s.CFM * m.PerCFM + c.Adder * 1.5) * 1.06 / 10) * 10
FROM LumoModels m JOIN LumoSteps s ON s.Model = m.Model, LumoConfigs c
WHERE m.Large = 1 AND c.VOLT = 'NA';

-- Motor adds of the smaller models over the ODP premium motor, by motor, chart step and model.
CREATE TABLE DFMotors40to410 (HP NUMERIC, CFM NUMERIC, MODEL TEXT, "3TEFC-Hi" NUMERIC, "5753ODP-HI" NUMERIC,
                              "5753TEFC-Hi" NUMERIC, "1ODP-Std" NUMERIC);
CREATE INDEX DFMotors40to410Key ON DFMotors40to410 (MODEL COLLATE NOCASE, HP, CFM);
INSERT INTO DFMotors40to410 (HP, CFM, MODEL, "3TEFC-Hi", "5753ODP-HI", "5753TEFC-Hi", "1ODP-Std")
SELECT h.HP, s.CFM, m.Model, round(60 + h.HP * 38), round(90 + h.HP * 30), round(140 + h.HP * 55),
       round(120 + h.HP * 70)
FROM LumoModels m JOIN LumoSteps s ON s.Model = m.Model, LumoHP h
WHERE m.Large = 0;

-- Motors of the largest models, by motor and supply.
CREATE TABLE DFMotors700 (HP NUMERIC, VOLT TEXT, "3ODP-Hi" NUMERIC, "3TEFC-Hi" NUMERIC);
CREATE INDEX DFMotors700Key ON DFMotors700 (VOLT COLLATE NOCASE, HP);
INSERT INTO DFMotors700 (HP, VOLT, "3ODP-Hi", "3TEFC-Hi")
SELECT h.HP, v.VOLT, round((250 + h.HP * 42) * (CASE WHEN v.VOLT = '575/3/60' THEN 1.08 ELSE 1 END)),
       round((400 + h.HP * 60) * (CASE WHEN v.VOLT = '575/3/60' THEN 1.08 ELSE 1 END))
FROM LargeHP h, LumoVolts v;

-- The unit's own drive, by motor and supply.
CREATE TABLE DFVFDUnit (HP NUMERIC, VOLT TEXT, PRICE NUMERIC);
CREATE INDEX DFVFDUnitKey ON DFVFDUnit (VOLT COLLATE NOCASE, HP);
INSERT INTO DFVFDUnit (HP, VOLT, PRICE)
SELECT h.HP, v.VOLT, round((900 + h.HP * 95) * (CASE WHEN v.Phase = 1 THEN 1.3 ELSE 1 END))
FROM LargeHP h, LumoVolts v;

-- An exhaust-fan drive powered by others, by exhaust motor and supply.
CREATE TABLE DFVFDKitPBO (HP NUMERIC, VOLT TEXT, PRICE NUMERIC);
CREATE INDEX DFVFDKitPBOKey ON DFVFDKitPBO (VOLT COLLATE NOCASE, HP);
INSERT INTO DFVFDKitPBO (HP, VOLT, PRICE)
SELECT e.HP, v.VOLT, round((750 + e.HP * 85) * (CASE WHEN v.Phase = 1 THEN 1.3 ELSE 1 END))
FROM ExhaustHP e, LumoVolts v;

-- The kit that powers an exhaust-fan drive from the unit, by unit motor, exhaust motor and supply class.
CREATE TABLE DFVFDKitPBU (HP NUMERIC, VFDHP NUMERIC, VOLT TEXT, PRICE NUMERIC);
CREATE INDEX DFVFDKitPBUKey ON DFVFDKitPBU (VOLT COLLATE NOCASE, HP, VFDHP);
INSERT INTO DFVFDKitPBU (HP, VFDHP, VOLT, PRICE)
SELECT h.HP, e.HP, k.VOLT, round(1100 + h.HP * 20 + e.HP * 80 + k.Adder)
FROM LumoHP h, ExhaustHP e, (SELECT '460/3' AS VOLT, 0 AS Adder UNION ALL SELECT '208-230/3', 60
                             UNION ALL SELECT '230/1', 240) k;

-- Auxiliary motor starters, by motor, supply (the unit's voltage text) and single or dual.
CREATE TABLE DFAuxMotorStarters (HP NUMERIC, VOLT TEXT, TYPE TEXT, PRICE NUMERIC);
CREATE INDEX DFAuxMotorStartersKey ON DFAuxMotorStarters (VOLT COLLATE NOCASE, TYPE COLLATE NOCASE, HP);
INSERT INTO DFAuxMotorStarters (HP, VOLT, TYPE, PRICE)
SELECT h.HP, v.VOLT, t.TYPE, round((t.Base + h.HP * t.PerHP) * (CASE WHEN v.Phase = 1 THEN 1.2 ELSE 1 END))
FROM StarterHP h, LumoVolts v, (SELECT 'SINGLE' AS TYPE, 380 AS Base, 45 AS PerHP
                                UNION ALL SELECT 'DUAL', 690, 80) t;

-- Options by model, and the control options, which cost the same on every model (model 'ALL').
CREATE TABLE DFOptions (Model TEXT, OPTION TEXT, PRICE NUMERIC);
CREATE INDEX DFOptionsKey ON DFOptions (Model COLLATE NOCASE, OPTION COLLATE NOCASE);
CREATE INDEX DFOptionsOption ON DFOptions (OPTION COLLATE NOCASE);

-- Which models carry an option.
CREATE TEMP TABLE Offered (Scope TEXT, Model TEXT);
INSERT INTO Offered (Scope, Model) SELECT 'ALL', Model FROM LumoModels;
INSERT INTO Offered (Scope, Model) SELECT 'SMALL', Model FROM LumoModels WHERE Large = 0;
INSERT INTO Offered (Scope, Model) SELECT 'LARGE', Model FROM LumoModels WHERE Large = 1;
INSERT INTO Offered (Scope, Model) SELECT Model, Model FROM LumoModels;
INSERT INTO Offered VALUES
    ('FIXED MANIFOLD', 'Lumo-10'), ('FIXED MANIFOLD', 'Lumo-10B'), ('FIXED MANIFOLD', 'Lumo-20'),
    ('FIXED MANIFOLD', 'Lumo-30'),
    ('NOT 05', 'Lumo-10'), ('NOT 05', 'Lumo-10B'), ('NOT 05', 'Lumo-20'), ('NOT 05', 'Lumo-30'),
    ('NOT 05', 'Lumo-40'), ('NOT 05', 'Lumo-50'),
    ('NOT 30', 'Lumo-05'), ('NOT 30', 'Lumo-10'), ('NOT 30', 'Lumo-10B'), ('NOT 30', 'Lumo-20'),
    ('NOT 30', 'Lumo-40'), ('NOT 30', 'Lumo-50'),
    ('UP TO 10B', 'Lumo-05'), ('UP TO 10B', 'Lumo-10'), ('UP TO 10B', 'Lumo-10B'),
    ('20 AND 30', 'Lumo-20'), ('20 AND 30', 'Lumo-30'),
    ('10 AND 10B', 'Lumo-10'), ('10 AND 10B', 'Lumo-10B');

-- Model options: list price of a Lumo-10 (scaled by the model's size; 0 is no charge) and who carries it.
CREATE TEMP TABLE ModelOptions (OPTION TEXT, Price NUMERIC, Scope TEXT);
INSERT INTO ModelOptions VALUES
    ('OHC', 420, 'ALL'), ('PAINTWHITE', 1150, 'ALL'), ('NOPAINT', 0, 'ALL'),
    ('MANFM12', 640, 'Lumo-05'), ('MANFM34', 780, 'Lumo-05'),
    ('MANFM', 980, 'FIXED MANIFOLD'), ('MANIRI', 1340, 'FIXED MANIFOLD'),
    ('MAN1.5STD', 1600, 'LARGE'), ('MAN1.5FM', 2150, 'LARGE'), ('MAN1.5IRI', 2700, 'LARGE'),
    ('MAN2STD', 1950, 'LARGE'), ('MAN2FM', 2600, 'LARGE'), ('MAN2IRI', 3250, 'LARGE'),
    ('MAN2.5STD', 2400, 'LARGE'), ('MAN2.5FM', 3150, 'LARGE'), ('MAN2.5IRI', 3900, 'LARGE'),
    ('MAN3STD', 2900, 'LARGE'), ('MAN3FM', 3700, 'LARGE'), ('MAN3IRI', 4550, 'LARGE'),
    ('HGPR', 560, 'NOT 30'), ('HGPR3000', 720, 'Lumo-30'), ('HGPR7000', 1180, 'Lumo-30'),
    ('FP', 760, 'ALL'), ('FD', 540, 'ALL'),
    ('IH', 880, 'ALL'), ('IHNF', 640, 'ALL'), ('IFNFML', 1420, 'NOT 05'),
    ('ID', 690, 'UP TO 10B'), ('IDMUA', 620, '20 AND 30'), ('IDFRAMVAV', 840, '20 AND 30'),
    ('IDMUAVAV', 760, 'LARGE'), ('IDAMFR', 930, 'LARGE'),
    ('DD', 610, 'SMALL'), ('DH3', 1080, 'SMALL'), ('DH1', 860, 'LARGE'), ('DHSP', 520, 'NOT 30'),
    ('CURB', 1250, 'ALL'), ('HI', 930, 'ALL'), ('DW', 2100, 'SMALL'), ('EGL', 310, 'ALL'),
    ('SFRAME', 1450, 'UP TO 10B'), ('VSP', 3800, 'LARGE'),
    ('VS', 1320, 'SMALL'), ('VS53', 1490, '10 AND 10B'), ('LEGS46', 780, 'SMALL'),
    ('LEGS24', 640, 'LARGE'), ('LEGS36', 700, 'LARGE'), ('LEGS48', 770, 'LARGE'), ('LEGS60', 840, 'LARGE'),
    ('LEGS72', 920, 'LARGE'), ('LEGS84', 1010, 'LARGE'), ('LEGS96', 1100, 'LARGE'),
    ('UD', 450, 'ALL'), ('TDHC', 380, 'ALL');

INSERT INTO DFOptions (Model, OPTION, PRICE)
SELECT o.Model, m.OPTION, round(m.Price * l.Scale / 5) * 5
FROM ModelOptions m JOIN Offered o ON o.Scope = m.Scope JOIN LumoModels l ON l.Model = o.Model;

-- The drive a VAV unit of the largest models includes, by motor (15 HP and up) and supply.
INSERT INTO DFOptions (Model, OPTION, PRICE)
SELECT l.Model, 'VFD' || h.HP || '-' || v.Supply, round((2400 + h.HP * 110) * v.Factor / 5) * 5
FROM LumoModels l, LargeHP h, (SELECT '460' AS Supply, 1 AS Factor UNION ALL SELECT '208/230', 1.15) v
WHERE l.Large = 1 AND h.HP >= 15;

INSERT INTO DFOptions (Model, OPTION, PRICE) VALUES
    ('ALL', 'BR', 0), ('ALL', 'SDCR', 690), ('ALL', 'DRCR', 1240), ('ALL', 'BMS', 1580),
    ('ALL', 'BMSAMVAV', 2260),
    ('ALL', 'SCBS', 1820), ('ALL', 'SCBC', 2050), ('ALL', 'D2R', 1470), ('ALL', 'DD1', 1290),
    ('ALL', 'D60', 2380), ('ALL', 'QORT', 2640),
    ('ALL', 'BLL', 95), ('ALL', 'CFL', 210), ('ALL', 'RRK', 130), ('ALL', 'AR', 85),
    ('ALL', 'EI', 160), ('ALL', 'LL', 340), ('ALL', 'OAS', 220), ('ALL', 'PLFS', 410), ('ALL', 'PSK', 560),
    ('ALL', 'CEH', 380), ('ALL', 'CDD', 640), ('ALL', 'CDI-AM-VAV', 520), ('ALL', 'CDI-FR-MUA', 460),
    ('ALL', 'MPCE', 290), ('ALL', 'MPJB', 240), ('ALL', 'ROS', 310), ('ALL', 'CMD', 590),
    ('ALL', 'CMI-AM-VAV', 520), ('ALL', 'CMI-FR-MUA', 460), ('ALL', 'GFI', 120), ('ALL', 'GFIWIRED', 190),
    ('ALL', 'LBA', 260), ('ALL', 'SCOND', 330), ('ALL', 'SMD', 780);

-- Weights in pounds, one row per model.
CREATE TABLE DFWeights (Model TEXT, BaseWeight NUMERIC, FilterWeight NUMERIC, HoodWeight NUMERIC,
                        InletDamperWeight NUMERIC, DischargeDamperWeight NUMERIC, OneWayHeadWeight NUMERIC,
                        ThreeWayHeadWeight NUMERIC, SplashPlateWeight NUMERIC, SuspensionWeight NUMERIC,
                        StandWeight NUMERIC, Legs46Weight NUMERIC, Legs24Weight NUMERIC, Legs36Weight NUMERIC,
                        Legs48Weight NUMERIC, Legs60Weight NUMERIC, Legs72Weight NUMERIC, Legs84Weight NUMERIC,
                        Legs96Weight NUMERIC);
CREATE INDEX DFWeightsKey ON DFWeights (Model COLLATE NOCASE);
INSERT INTO DFWeights
SELECT Model, Weight, round(Weight * 0.12), round(Weight * 0.10), round(Weight * 0.05), round(Weight * 0.04),
       round(Weight * 0.06), round(Weight * 0.09), round(Weight * 0.03), round(Weight * 0.14),
       round(Weight * 0.11), round(Weight * 0.07), round(Weight * 0.05), round(Weight * 0.06),
       round(Weight * 0.07), round(Weight * 0.08), round(Weight * 0.09), round(Weight * 0.10),
       round(Weight * 0.11)
FROM LumoModels;

DROP TABLE LumoModels;
DROP TABLE LumoSteps;
DROP TABLE LumoHP;
DROP TABLE LargeHP;
DROP TABLE LumoVolts;
DROP TABLE ExhaustHP;
DROP TABLE StarterHP;
DROP TABLE LumoConfigs;
DROP TABLE Offered;
DROP TABLE ModelOptions;

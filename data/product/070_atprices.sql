-- The air-turnover price book: base units, blower motors, disconnects, control options, housing options,
-- filter sections and base weights of the Tarvo series, in U.S. dollars and pounds (the burners,
-- manifolds and regulators are the ones the indirect-fired book lists). Each table holds a row for every
-- key the pricing can build for a unit the selection offers: every model and heat module, every motor the
-- selection or a larger motor gives, for one and two blower motors at every supply, every control code,
-- and every filter section. The rows are worked out from a few figures per model and heat module, so a
-- price moves with the size of the unit.

-- The models: base price, option scale and base weight.
CREATE TEMP TABLE TarvoModels (Model TEXT, Base NUMERIC, Scale NUMERIC, Weight NUMERIC);
INSERT INTO TarvoModels VALUES
    ('Tarvo-136', 9800, 0.60, 1150), ('Tarvo-148', 11600, 0.70, 1380), ('Tarvo-154', 13900, 0.80, 1620),
    ('Tarvo-236', 16400, 0.95, 2050), ('Tarvo-242', 18900, 1.05, 2380), ('Tarvo-248', 21700, 1.15, 2720),
    ('Tarvo-254', 25300, 1.30, 3150), ('Tarvo-260', 28800, 1.45, 3560), ('Tarvo-272', 34600, 1.70, 4200);

-- Every model and heat module the selection offers, with its blower motor.
CREATE TEMP TABLE TarvoPairs (Model TEXT, HeatType TEXT, HP NUMERIC);
INSERT INTO TarvoPairs VALUES
    ('Tarvo-136', '45-1.0', 1), ('Tarvo-136', '45-2.0', 2), ('Tarvo-136', '45-3.0', 3), ('Tarvo-136', '75-2.0', 2),
    ('Tarvo-136', '75-3.0', 3), ('Tarvo-148', '45-3.0', 3), ('Tarvo-148', '75-3.0', 3), ('Tarvo-154', '100-3.0', 3),
    ('Tarvo-154', '100-5.0', 5), ('Tarvo-154', '100-7.5', 7.5), ('Tarvo-154', '125-3.0', 3),
    ('Tarvo-154', '125-5.0', 5), ('Tarvo-154', '125-7.5', 7.5), ('Tarvo-154', '45-3.0', 3),
    ('Tarvo-154', '45-5.0', 5), ('Tarvo-154', '45-7.5', 7.5), ('Tarvo-154', '75-3.0', 3), ('Tarvo-154', '75-5.0', 5),
    ('Tarvo-154', '75-7.5', 7.5), ('Tarvo-236', '100-1.0', 1), ('Tarvo-236', '100-2.0', 2),
    ('Tarvo-236', '100-3.0', 3), ('Tarvo-236', '45-1.0', 1), ('Tarvo-236', '45-2.0', 2), ('Tarvo-236', '45-3.0', 3),
    ('Tarvo-236', '75-1.0', 1), ('Tarvo-236', '75-2.0', 2), ('Tarvo-236', '75-3.0', 3), ('Tarvo-242', '100-2.0', 2),
    ('Tarvo-242', '100-3.0', 3), ('Tarvo-242', '125-2.0', 2), ('Tarvo-242', '125-3.0', 3),
    ('Tarvo-242', '75-2.0', 2), ('Tarvo-242', '75-3.0', 3), ('Tarvo-248', '100-3.0', 3), ('Tarvo-248', '100-5.0', 5),
    ('Tarvo-248', '125-3.0', 3), ('Tarvo-248', '125-5.0', 5), ('Tarvo-248', '150-3.0', 3),
    ('Tarvo-248', '150-5.0', 5), ('Tarvo-248', '175-3.0', 3), ('Tarvo-248', '175-5.0', 5),
    ('Tarvo-248', '75-3.0', 3), ('Tarvo-248', '75-5.0', 5), ('Tarvo-254', '150-5.0', 5),
    ('Tarvo-254', '150-7.5', 7.5), ('Tarvo-254', '175-5.0', 5), ('Tarvo-254', '175-7.5', 7.5),
    ('Tarvo-254', '225-5.0', 5), ('Tarvo-254', '225-7.5', 7.5), ('Tarvo-254', '250-5.0', 5),
    ('Tarvo-254', '250-7.5', 7.5), ('Tarvo-254', '300-5.0', 5), ('Tarvo-254', '300-7.5', 7.5),
    ('Tarvo-260', '250-5.0', 5), ('Tarvo-260', '250-7.5', 7.5), ('Tarvo-260', '300-5.0', 5),
    ('Tarvo-260', '300-7.5', 7.5), ('Tarvo-260', '400-5.0', 5), ('Tarvo-260', '400-7.5', 7.5),
    ('Tarvo-272', '250-7.5', 7.5), ('Tarvo-272', '250-10.0', 10), ('Tarvo-272', '300-7.5', 7.5),
    ('Tarvo-272', '300-10.0', 10), ('Tarvo-272', '400-7.5', 7.5), ('Tarvo-272', '400-10.0', 10),
    ('Tarvo-272', '450-7.5', 7.5), ('Tarvo-272', '450-10.0', 10);

-- The ladder of blower motors: each size and the next one up, which a filter section needs.
CREATE TEMP TABLE TarvoHP (HP TEXT, HPValue NUMERIC, NextHP NUMERIC);
INSERT INTO TarvoHP VALUES
    ('1', 1, 2), ('2', 2, 3), ('3', 3, 5), ('5', 5, 7.5), ('7.5', 7.5, 10), ('10', 10, 15), ('15', 15, NULL);

-- The base unit by model and heat module: the heat module's capacity (the number before the dash) adds to
-- the model's price, and so does its blower motor. LargerHP is the motor a filter section needs.
CREATE TABLE ATBaseUnit (Model TEXT, HeatType TEXT, PRICE NUMERIC, LargerHP NUMERIC);
CREATE INDEX ATBaseUnitKey ON ATBaseUnit (Model COLLATE NOCASE, HeatType COLLATE NOCASE);
INSERT INTO ATBaseUnit (Model, HeatType, PRICE, LargerHP)
SELECT p.Model, p.HeatType,
       round((m.Base + CAST(substr(p.HeatType, 1, instr(p.HeatType, '-') - 1) AS INTEGER) * 22 + p.HP * 150) / 10) * 10,
       h.NextHP
FROM TarvoPairs p JOIN TarvoModels m ON m.Model = p.Model JOIN TarvoHP h ON h.HPValue = p.HP;

-- Blower motors by enclosure and supply class, for units of one and of two blower motors.
CREATE TABLE ATMotors (HP TEXT, QtyMotors NUMERIC, "1ODP-Std" NUMERIC, "1TEFC-Std" NUMERIC, "3ODP-Hi" NUMERIC,
                       "3TEFC-Hi" NUMERIC, "5753TEFC-Hi" NUMERIC);
CREATE INDEX ATMotorsKey ON ATMotors (HP COLLATE NOCASE, QtyMotors);
INSERT INTO ATMotors (HP, QtyMotors, "1ODP-Std", "1TEFC-Std", "3ODP-Hi", "3TEFC-Hi", "5753TEFC-Hi")
SELECT h.HP, q.Qty, q.Qty * round(170 + h.HPValue * 90), q.Qty * round(210 + h.HPValue * 105),
       q.Qty * round(140 + h.HPValue * 66), q.Qty * round(200 + h.HPValue * 84), q.Qty * round(250 + h.HPValue * 92)
FROM TarvoHP h, (SELECT 1 AS Qty UNION ALL SELECT 2) q;

-- Fused disconnects by supply code and motor ("4603HP7.5"), for one and two motors, mounted or shipped loose.
CREATE TEMP TABLE TarvoVolts (Code TEXT, Adder NUMERIC);
INSERT INTO TarvoVolts VALUES ('2081', 55), ('2083', 0), ('2301', 55), ('2303', 0), ('4603', 20), ('5753', 40);
CREATE TABLE ATDisconnect (VoltageHP TEXT, "1MtrFusedPriceMounted" NUMERIC, "1MtrFusedPriceSL" NUMERIC,
                           "2MtrFusedPriceMounted" NUMERIC, "2MtrFusedPriceSL" NUMERIC);
CREATE INDEX ATDisconnectKey ON ATDisconnect (VoltageHP COLLATE NOCASE);
INSERT INTO ATDisconnect (VoltageHP, "1MtrFusedPriceMounted", "1MtrFusedPriceSL", "2MtrFusedPriceMounted",
                          "2MtrFusedPriceSL")
SELECT v.Code || 'HP' || h.HP, round(320 + v.Adder + h.HPValue * 15), round(275 + v.Adder + h.HPValue * 13),
       round(480 + v.Adder + h.HPValue * 24), round(420 + v.Adder + h.HPValue * 21)
FROM TarvoVolts v, TarvoHP h;

-- Control options, the same on every model.
CREATE TABLE ATControls (Option TEXT, Price_Cntrl NUMERIC);
CREATE INDEX ATControlsKey ON ATControls (Option COLLATE NOCASE);
INSERT INTO ATControls (Option, Price_Cntrl) VALUES
    ('8.1BO', 940), ('8.1OF', 1080), ('8.1TS', 1220), ('8.1MOD', 1490), ('8.5OF', 1150), ('8.5TS', 1290),
    ('8.5M1', 1560), ('8.5M2', 1700), ('9.0', 200), ('9.1', 330), ('9.2', 450), ('1B', 145), ('12.0', 230),
    ('14.0', 90), ('20.0', 250), ('21.0', 250), ('23.0', 175), ('27.0', 630), ('RBO', 135), ('RWU', 345),
    ('SDT', 690), ('COD', 840), ('CO2', 910);

-- Housing options by model and heat module: pads, a 48-inch field-assembled extension, and the stainless
-- secondary heat exchanger, which grows with the heat module.
CREATE TABLE ATOptions (Model TEXT, HeatType TEXT, NeoPadPrice NUMERIC, SpringPadprice NUMERIC,
                        "48ExtPrice" NUMERIC, SSSecondaryPrice NUMERIC);
CREATE INDEX ATOptionsKey ON ATOptions (Model COLLATE NOCASE, HeatType COLLATE NOCASE);
INSERT INTO ATOptions (Model, HeatType, NeoPadPrice, SpringPadprice, "48ExtPrice", SSSecondaryPrice)
SELECT p.Model, p.HeatType, round(300 * m.Scale / 5) * 5, round(470 * m.Scale / 5) * 5,
       round(1250 * m.Scale / 10) * 10,
       round((900 + CAST(substr(p.HeatType, 1, instr(p.HeatType, '-') - 1) AS INTEGER) * 9) * m.Scale / 10) * 10
FROM TarvoPairs p JOIN TarvoModels m ON m.Model = p.Model;

-- Filter sections by model, the sides that take filters and the filter type.
CREATE TABLE ATFilters (MODEL TEXT, QTYSIDES TEXT, FILTERTYPE TEXT, PRICE NUMERIC);
CREATE INDEX ATFiltersKey ON ATFilters (MODEL COLLATE NOCASE, QTYSIDES COLLATE NOCASE, FILTERTYPE COLLATE NOCASE);
INSERT INTO ATFilters (MODEL, QTYSIDES, FILTERTYPE, PRICE)
SELECT m.Model, s.Sides, t.Type, round((700 + s.Sides * 260) * m.Scale * t.Factor / 10) * 10
FROM TarvoModels m, (SELECT '2' AS Sides UNION ALL SELECT '3' UNION ALL SELECT '4') s,
     (SELECT 'PLTD' AS Type, 1.0 AS Factor UNION ALL SELECT 'POLY', 1.15) t;

-- The base weight by model and heat module.
CREATE TABLE ATWeights (Model TEXT, HeatType TEXT, BaseWeight NUMERIC);
CREATE INDEX ATWeightsKey ON ATWeights (Model COLLATE NOCASE, HeatType COLLATE NOCASE);
INSERT INTO ATWeights (Model, HeatType, BaseWeight)
SELECT p.Model, p.HeatType, m.Weight + CAST(substr(p.HeatType, 1, instr(p.HeatType, '-') - 1) AS INTEGER) * 2
FROM TarvoPairs p JOIN TarvoModels m ON m.Model = p.Model;

DROP TABLE TarvoModels;
DROP TABLE TarvoPairs;
DROP TABLE TarvoHP;
DROP TABLE TarvoVolts;

-- The Vesk weight book, in pounds: one row per cabinet section, burner step, option and leg height, with a
-- column per base model, and the fan motors by horsepower with a column per voltage and enclosure. Every
-- row code the weight steps build has its row; the weights are worked out from a few figures per row, so
-- a part weighs more on a larger model.

-- Each row: its code, its weight on the smallest model and what each larger size adds.
CREATE TEMP TABLE VeskWeightRows (OPTION TEXT, Base NUMERIC, PerSize NUMERIC);

-- The fan (F) and burner (B) sections, horizontal (H) or upright (U), plain or with their configuration.
CREATE TEMP TABLE VeskWeightSections (Code TEXT, Base NUMERIC, PerSize NUMERIC);
INSERT INTO VeskWeightSections VALUES ('FH', 1450, 210), ('FU', 1520, 220), ('BH', 880, 120), ('BU', 930, 125);
CREATE TEMP TABLE VeskWeightConfigurations (Suffix TEXT, Extra NUMERIC);
INSERT INTO VeskWeightConfigurations VALUES ('', 0), ('MUA', 0), ('AM', 60), ('FR', 85), ('VAV', 110);
INSERT INTO VeskWeightRows SELECT Code || Suffix, Base + Extra, PerSize FROM VeskWeightSections, VeskWeightConfigurations;

-- The burners by capacity step, 375 to 14250 cubic feet per hour.
WITH RECURSIVE Steps (CFH) AS (SELECT 375 UNION ALL SELECT CFH + 375 FROM Steps WHERE CFH < 14250)
INSERT INTO VeskWeightRows SELECT 'B' || CFH, 60 + CFH / 75, 0 FROM Steps;

INSERT INTO VeskWeightRows VALUES
    ('HOOD', 180, 28), ('HOODAL', 205, 31), ('HOODML', 220, 33), ('PLENUM', 340, 46),
    ('DASLEEVE', 45, 7), ('RASLEEVE', 48, 7), ('OASLEEVE', 52, 8),
    ('FILTER', 390, 52), ('FILTERPOLY', 420, 55), ('FILTERPLEAT', 430, 57), ('FILTERALUM', 445, 59),
    ('MIXBOX', 470, 61), ('MIXBOXPOLY', 500, 64), ('MIXBOXPLEAT', 510, 66), ('MIXBOXALUM', 525, 68),
    ('INLETDAMPER', 95, 14), ('PLATE', 40, 6), ('HEAD1', 110, 15), ('HEAD3', 150, 19), ('HEAD4', 175, 22),
    ('UPRBASE', 260, 34), ('UPRSTAND', 310, 40),
    ('UPRSERVPLAT', 330, 36), ('HSERVPLAT', 290, 33), ('HFSERVPLAT', 150, 18), ('HMBSERVPLAT', 165, 20),
    ('CURB', 410, 48), ('CURBMIXBOX', 140, 17), ('CURBFILTER', 125, 15), ('CURBPLENUM', 110, 13),
    ('CURBEVAP', 160, 19), ('EC550W', 760, 95), ('EC750W', 690, 86),
    ('LEGS36', 18, 1), ('LEGS48', 23, 1), ('LEGS60', 28, 2), ('LEGS72', 34, 2), ('LEGS84', 40, 2),
    ('LEGS96', 46, 3);

CREATE TABLE SVeskWeights (OPTION TEXT, "WVesk-24" NUMERIC, "WVesk-36" NUMERIC, "WVesk-40" NUMERIC,
                           "WVesk-44" NUMERIC, "WVesk-49" NUMERIC, "WVesk-54" NUMERIC, "WVesk-60" NUMERIC,
                           "WVesk-66" NUMERIC, "WVesk-73" NUMERIC, "WVesk-80" NUMERIC, "WVesk-89" NUMERIC);
CREATE INDEX SVeskWeightsKey ON SVeskWeights (OPTION COLLATE NOCASE);
INSERT INTO SVeskWeights
SELECT OPTION, Base, Base + PerSize, Base + 2 * PerSize, Base + 3 * PerSize, Base + 4 * PerSize, Base + 5 * PerSize,
       Base + 6 * PerSize, Base + 7 * PerSize, Base + 8 * PerSize, Base + 9 * PerSize, Base + 10 * PerSize
FROM VeskWeightRows;

-- The fan motors: a weight per horsepower, more for a TEFC or premium enclosure.
CREATE TEMP TABLE VeskMotorHP (HP TEXT, HPValue NUMERIC);
INSERT INTO VeskMotorHP VALUES
    ('.25', 0.25), ('.33', 0.33), ('.5', 0.5), ('.75', 0.75), ('1', 1), ('1.5', 1.5), ('2', 2), ('3', 3), ('5', 5),
    ('7.5', 7.5), ('10', 10), ('15', 15), ('20', 20), ('25', 25), ('30', 30), ('40', 40), ('50', 50), ('60', 60),
    ('75', 75), ('100', 100), ('125', 125), ('150', 150);
CREATE TABLE SVeskMotorWeights (HP TEXT, W2083ODPSTD NUMERIC, W2083ODPPREM NUMERIC, W2083TEFCSTD NUMERIC,
                                W2083TEFCPREM NUMERIC, W2303ODPSTD NUMERIC, W2303ODPPREM NUMERIC,
                                W2303TEFCSTD NUMERIC, W2303TEFCPREM NUMERIC, W4603ODPSTD NUMERIC,
                                W4603ODPPREM NUMERIC, W4603TEFCSTD NUMERIC, W4603TEFCPREM NUMERIC,
                                W5753ODPSTD NUMERIC);
CREATE INDEX SVeskMotorWeightsKey ON SVeskMotorWeights (HP COLLATE NOCASE);
INSERT INTO SVeskMotorWeights
SELECT HP, round(28 + HPValue * 10), round(31 + HPValue * 11), round(34 + HPValue * 12), round(37 + HPValue * 13),
       round(28 + HPValue * 10), round(31 + HPValue * 11), round(34 + HPValue * 12), round(37 + HPValue * 13),
       round(27 + HPValue * 10), round(30 + HPValue * 11), round(33 + HPValue * 12), round(36 + HPValue * 13),
       round(29 + HPValue * 10)
FROM VeskMotorHP;

DROP TABLE VeskWeightRows;
DROP TABLE VeskWeightSections;
DROP TABLE VeskWeightConfigurations;
DROP TABLE VeskMotorHP;

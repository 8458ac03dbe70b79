-- The rep offices of the installation. The program takes the first row whose Selected is exactly 'Y';
-- Multiplier is the default multiplier of the price grid, CanMult the divisor of every book price
-- (1 for U.S. dollars).
CREATE TABLE tolvernreps (
    Selected TEXT,
    RepName TEXT,
    Address1 TEXT,
    Address2 TEXT,
    City TEXT,
    State TEXT,
    ZipCode TEXT,
    Phone TEXT,
    Fax TEXT,
    Multiplier NUMERIC,
    CanMult NUMERIC
);

INSERT INTO tolvernreps (Selected, RepName, Address1, Address2, City, State, ZipCode, Phone, Fax, Multiplier, CanMult)
VALUES
    ('N', 'Lakeshore Air Systems', '88 Harbor Road', NULL, 'Port Aldwin', 'MI', '49001', '(555) 010-4410',
     '(555) 010-4411', 0.55, 1),
    ('Y', 'Northwind Mechanical Sales', '1200 Foundry Street', 'Suite 200', 'Millbrook', 'OH', '43001',
     '(555) 010-2200', '(555) 010-2201', 0.5, 1);

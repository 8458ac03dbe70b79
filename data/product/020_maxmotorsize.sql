-- The largest motor offered for each indirect-fired model, in HP. The larger-motor list of the Choice
-- of Units screen runs from a candidate's standard motor up to this size.
CREATE TABLE MaxMotorSize (
    Model TEXT,
    MaxHP NUMERIC
);

INSERT INTO MaxMotorSize (Model, MaxHP)
VALUES
    ('Oskel-35', 3),
    ('Oskel-45', 5),
    ('Oskel-50', 5),
    ('Oskel-65', 7.5),
    ('Oskel-75', 10),
    ('Oskel-85', 10),
    ('Oskel-100', 15),
    ('Oskel-125', 15),
    ('Oskel-150', 20),
    ('Oskel-175', 20),
    ('Oskel-200', 25),
    ('Oskel-225', 30),
    ('Oskel-250', 30),
    ('Oskel-275', 40),
    ('Oskel-300', 40),
    ('Oskel-350', 50),
    ('Oskel-400', 60),
    ('Oskel-450', 75);

-- The rep office's customers, one row per customer. Rows are found by their exact name and two rows may
-- bear the same name, so there is no key. Every field is text and may be NULL.
CREATE TABLE Customers (
    CustomerName TEXT,
    Address1 TEXT,
    Address2 TEXT,
    City TEXT,
    State TEXT,
    ZipCode TEXT,
    PhoneNumber TEXT,
    FaxNumber TEXT,
    EmailAddress TEXT,
    Notes TEXT,
    Contact TEXT
);

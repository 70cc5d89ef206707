CREATE TABLE prefs (key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, value);
CREATE UNIQUE INDEX one_of_each ON prefs (value);

CREATE TABLE prefs (key TEXT NOT NULL, kind INTEGER NOT NULL, value);
INSERT INTO prefs VALUES ('Gold', 0, 1), ('Gold', 0, 2);

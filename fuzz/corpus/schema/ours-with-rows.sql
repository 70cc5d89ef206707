CREATE TABLE prefs (key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, value);
INSERT INTO prefs VALUES ('Gold', 0, 500), ('LevelId', 0, 3.7);

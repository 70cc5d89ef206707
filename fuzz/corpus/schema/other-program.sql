CREATE TABLE scores (name, points);
INSERT INTO scores VALUES ('a', 1);

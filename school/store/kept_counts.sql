-- What the database keeps counted, so that what every sign-in reads costs the same however much the school holds.
-- Made with the rest of the schema, and in a database of an older version from what it holds.

-- Each pupil's correct answers over all their results but story levels' marks, kept by the triggers below: a pupil's
-- rank is counted from these, not summed afresh from every result of every pupil.
CREATE TABLE pupil_totals (
  pupil_id INTEGER PRIMARY KEY REFERENCES pupils,
  correct INTEGER NOT NULL
);
INSERT INTO pupil_totals SELECT pupil_id, sum(correct) FROM results WHERE kind != 'level' GROUP BY pupil_id;
CREATE INDEX pupil_totals_by_correct ON pupil_totals (correct);

CREATE TRIGGER results_counted AFTER INSERT ON results WHEN NEW.kind != 'level' BEGIN
  INSERT INTO pupil_totals VALUES (NEW.pupil_id, NEW.correct)
    ON CONFLICT DO UPDATE SET correct = correct + excluded.correct;
END;
CREATE TRIGGER results_uncounted AFTER DELETE ON results WHEN OLD.kind != 'level' BEGIN
  UPDATE pupil_totals SET correct = correct - OLD.correct WHERE pupil_id = OLD.pupil_id;
END;
CREATE TRIGGER results_recounted AFTER UPDATE OF pupil_id, kind, correct ON results BEGIN
  UPDATE pupil_totals SET correct = correct - OLD.correct WHERE pupil_id = OLD.pupil_id AND OLD.kind != 'level';
  INSERT INTO pupil_totals SELECT NEW.pupil_id, NEW.correct WHERE NEW.kind != 'level'
    ON CONFLICT DO UPDATE SET correct = correct + excluded.correct;
END;

-- How many times the classes or their pupils have changed, in one row: a list of the school's classes that the service
-- made is good while this stays the same.
CREATE TABLE roster_changes (count INTEGER NOT NULL);
INSERT INTO roster_changes VALUES (0);
CREATE TRIGGER pupil_added AFTER INSERT ON pupils BEGIN UPDATE roster_changes SET count = count + 1; END;
CREATE TRIGGER pupil_changed AFTER UPDATE OF school_id, class_id, name, active ON pupils BEGIN
  UPDATE roster_changes SET count = count + 1;
END;
CREATE TRIGGER pupil_removed AFTER DELETE ON pupils BEGIN UPDATE roster_changes SET count = count + 1; END;
CREATE TRIGGER class_added AFTER INSERT ON classes BEGIN UPDATE roster_changes SET count = count + 1; END;
CREATE TRIGGER class_changed AFTER UPDATE OF school_id, name ON classes BEGIN
  UPDATE roster_changes SET count = count + 1;
END;
CREATE TRIGGER class_removed AFTER DELETE ON classes BEGIN UPDATE roster_changes SET count = count + 1; END;

-- An app's rankings count the ratings above the pupil's, and whose they are, from the index alone.
CREATE INDEX ratings_by_app ON ratings (galaxy_id, rating, pupil_id);

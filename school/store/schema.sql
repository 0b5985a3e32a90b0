-- The school service's database. Times are Unix seconds; an app is named by its galaxy id.

-- What an import says of the whole service, each value as JSON.
CREATE TABLE settings (
  name TEXT PRIMARY KEY,
  value TEXT NOT NULL
);

CREATE TABLE schools (
  id INTEGER PRIMARY KEY,
  name TEXT NOT NULL,
  postcode TEXT NOT NULL,
  trust TEXT NOT NULL,
  demonstration INTEGER NOT NULL
);

CREATE TABLE classes (
  id INTEGER PRIMARY KEY,
  school_id INTEGER NOT NULL REFERENCES schools,
  name TEXT NOT NULL,
  pet_enabled INTEGER NOT NULL,
  story_mode_enabled INTEGER NOT NULL,
  disabled_galaxies TEXT NOT NULL,  -- a JSON array
  UNIQUE (school_id, name)
);

CREATE TABLE pupils (
  id INTEGER PRIMARY KEY,
  school_id INTEGER NOT NULL REFERENCES schools,
  class_id INTEGER NOT NULL REFERENCES classes,
  username TEXT NOT NULL COLLATE NOCASE,
  name TEXT NOT NULL,
  password_hash TEXT,
  identity_digest TEXT UNIQUE,
  active INTEGER NOT NULL,
  UNIQUE (school_id, username)
);
CREATE INDEX pupils_by_class ON pupils (class_id);

CREATE TABLE tokens (
  digest TEXT PRIMARY KEY,
  pupil_id INTEGER NOT NULL REFERENCES pupils,
  expires_at INTEGER NOT NULL
) WITHOUT ROWID;
CREATE INDEX tokens_by_pupil ON tokens (pupil_id);

-- Where each pupil has signed in well: digests of a device's cookie ("device " and the cookie) and of an address
-- ("address " and the address). A sign-in from one of them passes the counts that hold back a guesser elsewhere.
CREATE TABLE sign_in_places (
  pupil_id INTEGER NOT NULL REFERENCES pupils,
  digest TEXT NOT NULL,
  seen_at INTEGER NOT NULL,
  PRIMARY KEY (pupil_id, digest)
) WITHOUT ROWID;

-- Records that the game sends and reads back whole: the pet, the experience, the learn games.
CREATE TABLE saves (
  pupil_id INTEGER NOT NULL REFERENCES pupils,
  kind TEXT NOT NULL,
  json TEXT NOT NULL,
  PRIMARY KEY (pupil_id, kind)
);

CREATE TABLE avatars (
  pupil_id INTEGER PRIMARY KEY REFERENCES pupils,
  png BLOB NOT NULL
);

CREATE TABLE ratings (
  id INTEGER PRIMARY KEY,
  pupil_id INTEGER NOT NULL REFERENCES pupils,
  galaxy_id INTEGER NOT NULL,
  rating INTEGER NOT NULL DEFAULT 0,
  progress INTEGER NOT NULL DEFAULT 0,
  created_at INTEGER NOT NULL,
  updated_at INTEGER NOT NULL,
  UNIQUE (pupil_id, galaxy_id)
);

-- What families at home typed into the game's feedback form.
CREATE TABLE feedback (
  id INTEGER PRIMARY KEY,
  text TEXT NOT NULL,
  platform TEXT NOT NULL,
  stage TEXT NOT NULL,  -- the screen it was sent from
  created_at INTEGER NOT NULL
);

CREATE TABLE level_scores (
  pupil_id INTEGER NOT NULL REFERENCES pupils,
  level_id TEXT NOT NULL,
  score INTEGER NOT NULL,
  PRIMARY KEY (pupil_id, level_id)
) WITHOUT ROWID;

CREATE TABLE spelling_scores (
  pupil_id INTEGER NOT NULL REFERENCES pupils,
  topic_key TEXT NOT NULL,
  score INTEGER NOT NULL,
  PRIMARY KEY (pupil_id, topic_key)
) WITHOUT ROWID;

-- The names of topics. The game itself only ever sends their keys.
CREATE TABLE topics (
  id INTEGER PRIMARY KEY,
  galaxy_id INTEGER NOT NULL,
  topic_key TEXT NOT NULL,
  name TEXT NOT NULL,
  UNIQUE (galaxy_id, topic_key)
);

-- Lines that replace or add to those of the game's question sheets.
CREATE TABLE question_lines (
  galaxy_id INTEGER NOT NULL,
  key TEXT NOT NULL,
  fields TEXT NOT NULL,  -- a JSON array
  changed_at INTEGER NOT NULL,
  PRIMARY KEY (galaxy_id, key)
);

CREATE TABLE homework (
  id INTEGER PRIMARY KEY,
  class_id INTEGER NOT NULL REFERENCES classes,
  key TEXT NOT NULL,
  name TEXT NOT NULL,
  galaxy_id INTEGER NOT NULL,
  type TEXT NOT NULL,
  starts_at INTEGER NOT NULL,
  ends_at INTEGER NOT NULL,
  important INTEGER NOT NULL,
  code TEXT NOT NULL COLLATE NOCASE,
  pin TEXT NOT NULL,
  options TEXT NOT NULL,
  time_limit INTEGER NOT NULL,
  minimum INTEGER NOT NULL,
  max_attempts INTEGER NOT NULL,
  topic_ids TEXT NOT NULL,  -- a JSON array
  custom_list TEXT NOT NULL,
  pupil_ids TEXT NOT NULL,  -- a JSON array; empty for the whole class
  active INTEGER NOT NULL,
  is_clash INTEGER AS (instr(type, 'clash') > 0),
  UNIQUE (class_id, key)
);

-- Each homework, once for every pupil that it is set for.
CREATE VIEW assignments AS
  SELECT p.id AS pupil_id, h.* FROM pupils p JOIN homework h ON h.class_id = p.class_id
  WHERE h.active AND (h.pupil_ids = '[]' OR p.id IN (SELECT value FROM json_each(h.pupil_ids)));

CREATE TABLE results (
  id INTEGER PRIMARY KEY,
  pupil_id INTEGER NOT NULL REFERENCES pupils,
  kind TEXT NOT NULL,  -- 'game', 'endless', 'topics' (statistics alone) or 'level' (a story level's mark)
  galaxy_id INTEGER NOT NULL,
  homework_id INTEGER REFERENCES homework,
  platform TEXT NOT NULL,
  level_reached INTEGER,
  rating INTEGER,
  custom INTEGER NOT NULL,
  answers TEXT NOT NULL,
  asked INTEGER NOT NULL,
  correct INTEGER NOT NULL,
  seconds REAL NOT NULL,
  created_at INTEGER NOT NULL
);
CREATE INDEX results_by_pupil ON results (pupil_id, kind, correct);
CREATE INDEX results_by_homework ON results (homework_id, pupil_id) WHERE homework_id IS NOT NULL;

-- kept_counts.sql follows: each pupil's total of correct answers, a count of the roster's changes, and what keeps them.

CREATE TABLE result_topics (
  result_id INTEGER NOT NULL REFERENCES results,
  position INTEGER NOT NULL,
  topic_key TEXT NOT NULL,
  asked INTEGER NOT NULL,
  correct INTEGER NOT NULL,
  average_seconds REAL NOT NULL,
  seconds REAL NOT NULL,
  PRIMARY KEY (result_id, position)
) WITHOUT ROWID;

-- The ids of results already stored. The game sends a result again when the reply to it was lost.
CREATE TABLE upload_ids (
  pupil_id INTEGER NOT NULL REFERENCES pupils,
  upload_id TEXT NOT NULL,
  PRIMARY KEY (pupil_id, upload_id)
) WITHOUT ROWID;

CREATE TABLE duels (
  id INTEGER PRIMARY KEY AUTOINCREMENT,  -- a late result must never meet a new duel under a declined one's id
  galaxy_id INTEGER NOT NULL,
  topic_keys TEXT NOT NULL,  -- a JSON array
  created_at INTEGER NOT NULL
);

CREATE TABLE duellists (
  duel_id INTEGER NOT NULL REFERENCES duels ON DELETE CASCADE,
  pupil_id INTEGER NOT NULL REFERENCES pupils,
  accepted INTEGER NOT NULL,
  correct INTEGER,  -- null until the pupil has played
  incorrect INTEGER,
  PRIMARY KEY (duel_id, pupil_id)
);
CREATE INDEX duellists_by_pupil ON duellists (pupil_id);

CREATE TABLE competitions (
  id INTEGER PRIMARY KEY,
  key TEXT NOT NULL UNIQUE,
  galaxy_id INTEGER NOT NULL,
  mode TEXT NOT NULL,
  starts_at INTEGER NOT NULL,
  ends_at INTEGER NOT NULL,
  school_ids TEXT NOT NULL  -- a JSON array
);

-- Each competition, once for every school that takes part.
CREATE VIEW entries AS
  SELECT school.value AS school_id, c.* FROM competitions c, json_each(c.school_ids) school;

-- The results that count in class clashes: begun in time (a game may end ten minutes after its clash), and within
-- the attempts allowed.
CREATE VIEW clash_results AS
  SELECT h.class_id, h.starts_at, r.* FROM homework h JOIN results r ON r.homework_id = h.id
  JOIN pupils p ON p.id = r.pupil_id
  WHERE h.is_clash AND h.active AND p.active AND r.kind = 'game'
    AND r.created_at BETWEEN h.starts_at AND h.ends_at + 10 * 60
    AND (h.max_attempts = 0 OR h.max_attempts > (
      SELECT count(*) FROM results earlier
      WHERE earlier.homework_id = h.id AND earlier.pupil_id = r.pupil_id AND earlier.kind = 'game' AND earlier.id < r.id));

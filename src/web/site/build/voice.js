// The browser's voice, for src/engine/audio/voice_web.cpp.

/** A little slower than usual, for young listeners. */
const RATE = 0.9;
const synthesiser = window.speechSynthesis;

/** The part of a language's tag before its region: "es" of "es-419". */
const family = (tag) => (tag ?? '').toLowerCase().replace('_', '-').split('-')[0];

/** One text to say. It begins at its first update, which gives its volume. */
class Speech {
  finished = false;
  #utterance;
  #begun = false;
  #paused = false;

  constructor(text, language) {
    this.#utterance = Object.assign(new SpeechSynthesisUtterance(text), {lang: language, rate: RATE});
    this.#utterance.onend = this.#utterance.onerror = () => this.finished = true;
  }

  update(volume, paused) {
    if (!this.#begun) {
      this.#begun = true;
      this.#utterance.volume = volume;
      synthesiser.cancel();  // Or it would wait behind the last text.
      synthesiser.resume();
      synthesiser.speak(this.#utterance);
      voice.latest = this;
    }
    if (paused !== this.#paused) paused ? synthesiser.pause() : synthesiser.resume();
    this.#paused = paused;
  }

  stop() {
    if (voice.latest === this && !this.finished) synthesiser.cancel();
  }
}

export const voice = {
  latest: null,
  unlocked: false,

  /** Whether the browser has a voice at all or, given a language such as "pt-br", one that speaks its family. */
  available: (language) =>
    (synthesiser?.getVoices() ?? []).some((each) => !language || family(each.lang) === family(language)),
  prepare: (text, language) => new Speech(text, language),

  /** Some browsers only ever speak after they have been asked to during a touch. */
  unlock() {
    if (this.unlocked || !this.available()) return;
    this.unlocked = true;
    synthesiser.speak(new SpeechSynthesisUtterance(''));
  },
};

// Asking makes the browser load its voices, so that they are there when the game starts.
voice.available();
document.addEventListener('visibilitychange', () => document.hidden && voice.latest?.stop());

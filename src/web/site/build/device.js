// The keyboard, the clipboard and links, for src/engine/platform/device_web.cpp.

/** The game's names for the keys that change no text. */
const KEYS = {Enter: 'return', Tab: 'tab', ArrowLeft: 'left', ArrowRight: 'right'};
/** Keyboards on a screen report no backspace in an empty field, so the field always has something to delete. */
const PADDING = ' '.repeat(64);

/** Raises the device's keyboard with an unseen field, and passes on how that field's text changes. */
class ScreenKeyboard {
  #field = Object.assign(document.createElement('input'), {id: 'typing', autocomplete: 'off', spellcheck: false});
  #wanted = false;
  #text = [];

  constructor(canvas, game) {
    const field = this.#field;
    field.setAttribute('autocapitalize', 'off');
    field.setAttribute('autocorrect', 'off');
    document.body.append(field);
    field.addEventListener('input', () => this.#passOnChange(game));
    field.addEventListener('keydown', (event) => {
      if (!(event.key in KEYS)) return;
      event.preventDefault();
      game.pressKey(KEYS[event.key]);
    });
    // Or the game would hear a real keyboard twice.
    for (const name of ['keydown', 'keypress', 'keyup']) field.addEventListener(name, (e) => e.stopPropagation());

    // The browser scrolls the field clear of its keyboard, so it lies where the child has touched.
    canvas.addEventListener('touchstart', (event) => field.style.top = `${event.touches[0].clientY}px`);
    // Some browsers only raise their keyboard during a touch.
    canvas.addEventListener('touchend', () => {
      field.blur();
      this.show(this.#wanted);
    });
  }

  show(wanted) {
    this.#wanted = wanted;
    this.#field.value = PADDING;
    this.#text = [...PADDING];
    // After the frame, so that the keyboard stays up when the game goes from one of its fields to the next.
    queueMicrotask(() => this.#wanted ? this.#field.focus() : this.#field.blur());
  }

  /** A keyboard that corrects a word replaces its end. */
  #passOnChange(game) {
    const text = [...this.#field.value];
    let same = 0;
    while (same < text.length && text[same] === this.#text[same]) ++same;
    this.#text.slice(same).forEach(() => game.pressKey('backspace'));
    if (same < text.length) game.type(text.slice(same).join(''));
    this.#text = text;
  }
}

export class Device {
  hasScreenKeyboard = matchMedia('(pointer: coarse)').matches;
  /** What the game last copied. The browser's own clipboard reaches it as typing, when the child pastes. */
  clipboard = '';
  #canvas;
  #keyboard;

  constructor(canvas) {
    this.#canvas = canvas;
    canvas.addEventListener('contextmenu', (event) => event.preventDefault());
    // In a frame, the keys would stay with the host page.
    canvas.addEventListener('mousedown', () => window.focus());
    // The browser keeps its own short cuts, such as reloading and pasting.
    for (const name of ['keydown', 'keypress']) {
      addEventListener(name, (event) => {
        const shortCut = (event.ctrlKey && !event.altKey) || event.metaKey || /^F\d+$/.test(event.key);
        if (shortCut) event.stopImmediatePropagation();
      }, {capture: true});
    }
  }

  typeInto(game) {
    if (this.hasScreenKeyboard) {
      this.#keyboard = new ScreenKeyboard(this.#canvas, game);
    } else {
      addEventListener('paste', (event) => game.type(event.clipboardData.getData('text')));
    }
  }

  showKeyboard(shown) {
    this.#keyboard?.show(shown);
  }

  copy(text) {
    this.clipboard = text;
    navigator.clipboard?.writeText(text).catch((failure) => console.warn('Could not copy', failure));
  }

  open(address) {
    window.open(address, '_blank', 'noopener');
  }

  /**
   * How much of one side of the canvas, in its own pixels, a notch or rounded corners cover: the browser's
   * env(safe-area-inset-*), read through a hidden element that page.css pads with them.
   */
  safeInset(side) {
    let probe = document.getElementById('safe-area');
    if (!probe) {
      probe = Object.assign(document.createElement('div'), {id: 'safe-area'});
      probe.setAttribute('aria-hidden', 'true');
      document.body.append(probe);
    }
    const cssPixels = parseFloat(getComputedStyle(probe).getPropertyValue(`padding-${side}`)) || 0;
    const scale = this.#canvas.clientWidth > 0 ? this.#canvas.width / this.#canvas.clientWidth : 1;
    return Math.round(cssPixels * scale);
  }
}

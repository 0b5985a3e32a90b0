// Requests, for src/engine/net/network_web.cpp.

/** Gives a response's bytes, reporting the size of each piece as it comes. */
export async function readBody(response, onPiece = () => {}) {
  const pieces = [];
  const reader = response.body?.getReader();
  for (let piece; reader && !(piece = await reader.read()).done;) {
    pieces.push(piece.value);
    onPiece(piece.value.length);
  }
  return new Uint8Array(await new Blob(pieces).arrayBuffer());
}

/** One request. The game looks at its fields each frame. */
class Transfer {
  done = false;
  progress = 0;
  status = 0;
  body = '';
  error = '';
  #controller = new AbortController();

  abort() {
    this.#controller.abort();
  }

  async run(url, request, timeoutSeconds) {
    const timer = timeoutSeconds > 0 ? setTimeout(() => this.abort(), timeoutSeconds * 1000) : undefined;
    try {
      const response = await fetch(url, {...request, signal: this.#controller.signal});
      const size = Number(response.headers.get('Content-Length')) || Infinity;
      this.body = await readBody(response, (bytes) => this.progress = Math.min(1, this.progress + bytes / size));
      this.status = response.status;
    } catch {
      if (this.#controller.signal.aborted) this.error = 'Request timeout';
    }
    clearTimeout(timer);
    this.done = true;
  }
}

export const network = {
  /** `body` is a view of the game's memory, which is only good during this call. */
  start(method, url, headers, body, timeoutSeconds) {
    const transfer = new Transfer();
    transfer.run(url, {method, headers, body: body.length > 0 ? body.slice() : undefined}, timeoutSeconds);
    return transfer;
  },
};

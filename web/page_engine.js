// hue-fade's engine for the page: ordinary text is faded at once, long text in a worker, so a large
// paste leaves the page free to answer. The worker runs the page's own engine script, so the page stays
// one file that works from disk.

// Fades `text` in `engine` (Emscripten's module) with each job's hue-fade arguments in turn, until one
// is refused: [{ok, text, cut}], text being the output or hue-fade's message; a job with a `limit`
// gets only its output's first `limit` bytes (`cut` says whether that left some out). The worker runs
// this same function.
function fadeJobs(engine, jobs, text) {
  'use strict';
  const encoder = new TextEncoder();
  // The text goes into the engine's memory once, straight from the string, with each job's arguments
  // after it. UTF-8 takes at most 3 bytes for a UTF-16 unit.
  const textAt = engine._hue_fade_buffer(3 * text.length);
  // Read after the call: growing the engine's memory replaces HEAPU8.
  const {written} = encoder.encodeInto(text, engine.HEAPU8.subarray(textAt));
  const results = [];
  for (const {args, limit} of jobs) {
    // The engine takes its arguments ended by zero bytes, as a command line holds none: a value with
    // one (from a link) would split into arguments of its own.
    const held = args.find((a) => a.includes('\0'));
    if (held) {
      results.push({ok: false, text: 'hue-fade: ' + held.split('=')[0] + ' holds a zero byte', cut: false});
      break;
    }
    const argBytes = encoder.encode(args.map((a) => a + '\0').join(''));
    const buffer = engine._hue_fade_buffer(written + argBytes.length);
    engine.HEAPU8.set(argBytes, buffer + written);
    const ok = !!engine._hue_fade(buffer + written, argBytes.length, buffer, written);
    const answer = engine._hue_fade_answer();
    const length = engine._hue_fade_answer_length();
    const cut = limit !== undefined && length > limit;
    // A streaming decoder keeps back a character cut in two rather than showing U+FFFD.
    const bytes = engine.HEAPU8.subarray(answer, answer + (cut ? limit : length));
    results.push({ok, text: new TextDecoder().decode(bytes, {stream: cut}), cut});
    if (!ok) break;
  }
  return results;
}

// Long text's fades, in a worker, one request at a time: a request made while the worker is busy
// waits, and only the latest, so text that has changed since is never faded, and an answer is handed
// on only while no later request was made. Where the browser gives no worker, the fade runs here, in a
// task of its own after the event that asked for it.
const longFades = (() => {
  'use strict';
  // The worker sends the output in pieces of this many characters before the rest of its answer: each
  // message is read in a task of its own, and megabytes read at once would hold the page up.
  const PIECE = 1 << 20;
  let engineSource = '';
  let worker;  // made for the first long text; null where it cannot be
  let ready = false;
  let waiting = null;
  let running = null;

  function start() {
    const source = `${fadeJobs}\nvar Module = {onRuntimeInitialized: () => postMessage(null)};\n` +
        `onmessage = ({data}) => {\n` +
        `  const results = fadeJobs(Module, data.jobs, data.text);\n` +
        `  const output = results[0].text;\n` +
        `  results[0].text = '';\n` +
        `  for (let at = 0; at < output.length; at += ${PIECE}) postMessage(output.slice(at, at + ${PIECE}));\n` +
        `  postMessage(results);\n` +
        `};\n${engineSource}`;
    try {
      const made = new Worker(URL.createObjectURL(new Blob([source], {type: 'text/javascript'})));
      made.onmessage = ({data}) => answered(data);
      made.onerror = (event) => {
        event.preventDefault();
        lost();
      };
      return made;
    } catch (error) {
      return null;
    }
  }

  function answered(answer) {
    if (answer === null) {
      ready = true;
    } else if (typeof answer === 'string') {
      running.pieces.push(answer);
      return;
    } else {
      const request = running;
      running = null;
      answer[0].text = request.pieces.join('');
      if (request.done) request.done(answer);
    }
    send();
  }

  // A worker that fails is given up; what it had to do is done here.
  function lost() {
    worker.terminate();
    worker = null;
    if (!waiting && running && running.done) waiting = running;
    if (waiting) waiting.pieces = [];
    running = null;
    send();
  }

  function send() {
    if (!waiting || running) return;
    if (worker === null) {
      setTimeout(() => {
        const request = waiting;
        waiting = null;
        if (request && request.done) request.done(fadeJobs(Module, request.jobs, request.text));
      });
      return;
    }
    if (!ready) return;
    running = waiting;
    waiting = null;
    worker.postMessage({jobs: running.jobs, text: running.text});
  }

  return {
    // The engine's own script, for the worker to run.
    useEngine(source) {
      engineSource = source;
    },
    // Fades `text` for `jobs` as fadeJobs does, and hands the results to `done` unless asked again first.
    request(jobs, text, done) {
      this.cancel();
      waiting = {jobs, text, done, pieces: []};
      if (worker === undefined) worker = start();
      send();
    },
    // Drops what was asked: its answer is not handed on.
    cancel() {
      waiting = null;
      if (running) running.done = null;
    },
  };
})();

// hue-fade's engine for the page, reached through the WebAssembly module's exports.

// Fades `text` in `engine` (Emscripten's module) with each job's hue-fade arguments in turn, until one
// is refused: [{ok, text, cut}], text being the output or hue-fade's message; a job with a `limit`
// gets only its output's first `limit` bytes (`cut` says whether that left some out).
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

// The output in blocks that the browser lays out only while they are in view (content-visibility), so
// markup hundreds of thousands of characters long costs a keystroke no more than the part that shows.
// The blocks are inline-blocks, not blocks, so a selection of the output copies as its text, with no
// line break added between blocks; their nodes are kept from one update to the next.
const outputBlocks = (() => {
  'use strict';
  const BLOCK = 4096;
  // Longer output takes longer blocks: the browser still keeps a box for each block out of view.
  const MOST_BLOCKS = 1024;
  // A block out of view is taken to be as high as its lines would be this many characters wide.
  const COLUMNS = 64;
  // Output longer than this goes in a step of this many characters at a time, each step a task of its
  // own, so that no one task holds the page up long.
  const STEP = 1 << 20;
  let pending = 0;

  const isHighSurrogate = (unit) => unit >= 0xD800 && unit <= 0xDBFF;

  // Shows `text` in `element` (its textContent is then exactly `text`) and calls `done`; long text
  // in steps, the first now. Showing something else first stops the steps, and `done` is not called.
  function show(element, text, done = () => {}) {
    clearTimeout(pending);
    const size = Math.max(BLOCK, Math.ceil(text.length / MOST_BLOCKS));
    element.style.setProperty('--block-lines', String(Math.ceil(size / COLUMNS)));
    element.classList.toggle('blocks', text.length > size);
    // No block of an earlier text stays while the steps go on.
    if (text.length > STEP) element.replaceChildren();
    const blocks = [...element.children];
    let count = 0;
    let start = 0;
    const step = () => {
      const added = document.createDocumentFragment();
      for (const end = start + STEP; start < text.length && start < end; ++count) {
        let piece = text.slice(start, start + size);
        // A block ends with a line where one ends near its end, so fewer lines are broken in two, and
        // never between the two halves of a surrogate pair, which would each show as a stray glyph.
        const newline = start + size < text.length ? piece.lastIndexOf('\n') : -1;
        if (newline >= size / 2) {
          piece = piece.slice(0, newline + 1);
        } else if (start + piece.length < text.length && isHighSurrogate(piece.charCodeAt(piece.length - 1))) {
          piece = piece.slice(0, -1);
        }
        if (count < blocks.length) {
          if (blocks[count].firstChild.data !== piece) blocks[count].firstChild.data = piece;
        } else {
          const block = document.createElement('span');
          block.append(piece);
          added.append(block);
        }
        start += piece.length;
      }
      element.append(added);
      if (start < text.length) {
        pending = setTimeout(step);
        return;
      }
      for (const block of blocks.slice(count)) block.remove();
      done();
    };
    step();
  }

  return {show};
})();

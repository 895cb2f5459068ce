// What both charts need of a canvas.

/**
 * Clears the canvas and gives a context that draws in CSS pixels, sharp at any pixel density.
 * @type {(canvas: HTMLCanvasElement, width: number, height: number) => CanvasRenderingContext2D}
 */
export function cleared(canvas, width, height) {
  const ratio = window.devicePixelRatio || 1;
  const size = { width: Math.round(width * ratio), height: Math.round(height * ratio) };
  if (canvas.width !== size.width || canvas.height !== size.height) Object.assign(canvas, size);
  const context = /** @type {CanvasRenderingContext2D} */ (canvas.getContext("2d"));
  context.setTransform(ratio, 0, 0, ratio, 0, 0);
  context.clearRect(0, 0, width, height);
  return context;
}

/** Reads the palette in force at an element: "--acc" gives that variable, any other text itself. @param {Element} element */
export function paletteAt(element) {
  const style = getComputedStyle(element);
  return (/** @type {string} */ name) => (name.startsWith("--") ? style.getPropertyValue(name).trim() : name);
}

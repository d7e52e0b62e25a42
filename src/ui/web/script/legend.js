// The legend: the core's picture on a canvas, each picture pixel a whole
// number of screen pixels, drawn anew when the screen's pixel ratio changes:
// on another screen (a change of the resolution's media query) or by zoom
// (which resizes the page too). Where the window is shrunk to fit a narrow
// screen, the picture's place shrinks with it, and the picture by a whole
// factor of what is left.
export function ShowLegend(canvas, rules) {
  let drawnAt = 0;
  function draw() {
    const ratio = (window.devicePixelRatio || 1) * (canvas.currentCSSZoom || 1);
    if (ratio === drawnAt) return;
    drawnAt = ratio;
    const scale = rules.legendScale(ratio);
    const picture = rules.legend(scale);
    canvas.width = picture.width;
    canvas.height = picture.height;
    // Its place is the picture's size at one pixel a pixel; at a ratio that
    // is no whole number the picture comes out a little smaller, in its
    // middle.
    const width = picture.width / ratio;
    const height = picture.height / ratio;
    canvas.style.width = width + "px";
    canvas.style.height = height + "px";
    canvas.style.marginLeft = (picture.width / scale - width) / 2 + "px";
    canvas.style.marginTop = (picture.height / scale - height) / 2 + "px";
    canvas.getContext("2d").putImageData(picture, 0, 0);
    window.matchMedia("(resolution: " + ratio + "dppx)").addEventListener("change", draw, { once: true });
  }
  window.addEventListener("resize", draw);
  draw();
}

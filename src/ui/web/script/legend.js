// The legend: the core's picture on a canvas, each picture pixel a whole
// number of screen pixels, drawn anew when the screen's pixel ratio changes
// (another screen, or zoom).
function ShowLegend(canvas, rules) {
  const ratio = window.devicePixelRatio || 1;
  const scale = rules.legendScale(ratio);
  const picture = rules.legend(scale);
  canvas.width = picture.width;
  canvas.height = picture.height;
  // Its place is the picture's size at one pixel a pixel; at a ratio that is
  // no whole number the picture comes out a little smaller, in its middle.
  const width = picture.width / ratio;
  const height = picture.height / ratio;
  canvas.style.width = width + "px";
  canvas.style.height = height + "px";
  canvas.style.marginLeft = (picture.width / scale - width) / 2 + "px";
  canvas.style.marginTop = (picture.height / scale - height) / 2 + "px";
  canvas.getContext("2d").putImageData(picture, 0, 0);
  window.matchMedia("(resolution: " + ratio + "dppx)").addEventListener(
    "change", () => ShowLegend(canvas, rules), { once: true });
}

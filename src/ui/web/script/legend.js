// The legend: the core's picture on a canvas, as large as its place in
// device pixels and shown one to one, drawn anew when the screen's pixel
// ratio changes: on another screen (a change of the resolution's media
// query) or by zoom (which resizes the page too).
export function ShowLegend(canvas, rules) {
  let drawnAt = 0;
  function draw() {
    const ratio = (window.devicePixelRatio || 1) * (canvas.currentCSSZoom || 1);
    if (ratio === drawnAt) return;
    drawnAt = ratio;
    const picture = rules.legend(ratio);
    canvas.width = picture.width;
    canvas.height = picture.height;
    // Its place in CSS pixels, which the picture fills; where the ratio is
    // below 1 the picture is the larger and stands in the middle.
    const width = picture.width / ratio;
    const height = picture.height / ratio;
    const place = rules.legendSize(1);
    canvas.style.width = width + "px";
    canvas.style.height = height + "px";
    canvas.style.marginLeft = Math.min(0, (place.width - width) / 2) + "px";
    canvas.style.marginTop = Math.min(0, (place.height - height) / 2) + "px";
    canvas.getContext("2d").putImageData(picture, 0, 0);
    window.matchMedia("(resolution: " + ratio + "dppx)").addEventListener("change", draw, { once: true });
  }
  window.addEventListener("resize", draw);
  draw();
}

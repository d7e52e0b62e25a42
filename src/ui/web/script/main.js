// The page's start: the focus in the name box, the compiled module (compiled
// at once: it is small, and so the legend is drawn before the first paint),
// then each control connected to it. When the whole window is on screen
// (legend drawn, fonts ready) the page marks it for its benchmark, which
// also reads the marks of the steps on the way.
const nameInput = document.getElementById("Text1");
nameInput.focus();
FitToScreen(document.getElementById("window"));
function Start() {
  performance.mark("script-started");
  const module = LoadKestruneModule();
  performance.mark("module-ready");
  const rules = CompiledRules(module);
  ShowLegend(document.getElementById("Image1"), rules);
  performance.mark("legend-drawn");
  const nameBox = NameBox(nameInput, rules);
  const chooser = Chooser(document.getElementById("Combo1"), document.getElementById("Combo1-open"),
                          document.getElementById("Combo1-list"));
  MainWindow(document.getElementById("client"), rules, nameBox, chooser,
             ErrorReport(document.getElementById("message")));
  performance.mark("controls-connected");
}
let started = false;
if (typeof WebAssembly === "object") {
  try {
    Start();
    started = true;
  } catch (error) {
    started = false;
  }
}
document.getElementById("needs").hidden = started;
document.fonts.ready.then(() =>
  requestAnimationFrame(() => setTimeout(() => performance.mark("window-painted"), 0)));

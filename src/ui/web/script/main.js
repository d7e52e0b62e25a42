// The page's start: the focus on the first tab stop (the name box), the compiled module (compiled
// at once: it is small, and so the legend is drawn before the first paint),
// then each control connected to it. When the whole window is on screen
// (legend drawn, fonts ready) the page marks it for its benchmark, which
// also reads the marks of the steps on the way.
// Each control is found by its role, as the page's writer marks it.
const byRole = (role) => document.querySelector("[data-role=" + role + "]");
const firstStop = document.querySelector("[autofocus]");
if (firstStop) firstStop.focus();
FitToScreen(document.getElementById("window"));
function Start() {
  performance.mark("script-started");
  const module = LoadKestruneModule();
  performance.mark("module-ready");
  const rules = CompiledRules(module);
  ShowLegend(byRole("Legend"), rules);
  performance.mark("legend-drawn");
  const nameBox = NameBox(byRole("NameBox"), rules);
  const chooser = Chooser(byRole("ColorChooser"), rules);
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

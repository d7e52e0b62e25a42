import { ScreenReaderText } from "./accessibility.js";
import { Chooser } from "./color_chooser.js";
import { ErrorReport } from "./error_report.js";
import { ShowLegend } from "./legend.js";
import { MainWindow } from "./main_window.js";
import { NameBox } from "./name_box.js";
import { CompiledRules } from "./compiled_rules.js";

// The page's start: the focus on the first tab stop (the name box), the
// compiled module (compiled at once: it is small, and so the legend is drawn
// before the first paint), then each control connected to it, each found by
// its role as the page's writer marks it. When the whole window is on
// screen (legend drawn, fonts ready) the page marks it for its benchmark,
// which also reads the marks of the steps on the way.
const byRole = (role) => document.querySelector("[data-role=" + role + "]");
const firstStop = document.querySelector("[autofocus]");
if (firstStop) firstStop.focus();
const report = ErrorReport(document.getElementById("message"));
function Start() {
  performance.mark("script-started");
  const module = LoadKestruneModule();
  performance.mark("module-ready");
  const rules = CompiledRules(module);
  ShowLegend(byRole("Legend"), rules);
  performance.mark("legend-drawn");
  const nameBox = NameBox(byRole("NameBox"), rules);
  const chooser = Chooser(byRole("ColorChooser"), rules);
  const speech = ScreenReaderText(byRole("NameBox"), document.getElementById("status"), rules);
  MainWindow(document.getElementById("client"), rules, nameBox, chooser, report, speech);
  performance.mark("controls-connected");
}
// A browser without WebAssembly gets the page's sentence saying so; any
// other failure to start is told, with its reason, in the page's message.
if (typeof WebAssembly !== "object") {
  document.getElementById("needs").hidden = false;
} else {
  try {
    Start();
  } catch (error) {
    console.error(error);
    report.showFailedStart(error);
  }
}
document.fonts.ready.then(() =>
  requestAnimationFrame(() => setTimeout(() => performance.mark("window-painted"), 0)));

import { render } from 'preact';
import { AppRoot } from './screens/AppRoot';
import { reportFirstFrame } from './screens/frame/firstFrame';
import { applyThemeVariables, colors } from './screens/ui/theme';

// The tokens become CSS custom properties on the document before anything
// draws, and the canvas is painted dark so no light frame shows meanwhile.
applyThemeVariables(document.documentElement);
document.documentElement.style.backgroundColor = colors.bg.primary;
document.body.style.margin = '0';

const root = document.getElementById('root');
if (root) {
  reportFirstFrame(root);
  render(<AppRoot />, root);
}
else console.error('Init error: the page has no #root element');

import { render } from 'preact';
import { AppRoot } from './screens/AppRoot';
import { colors } from './screens/theme';

// The page's reset fills the window but leaves the browser's default body
// margin; drop it so the app reaches every edge, and paint the canvas dark so
// no light frame shows while the first screen draws.
document.documentElement.style.backgroundColor = colors.bg.primary;
document.body.style.margin = '0';

const root = document.getElementById('root');
if (root) render(<AppRoot />, root);
else console.error('Init error: the page has no #root element');

import { render } from 'preact';
import { AppRoot } from './screens/AppRoot';

const root = document.getElementById('root');
if (root) render(<AppRoot />, root);

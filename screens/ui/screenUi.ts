// What a screen's flows need from the page: the shared dialogs and haptic
// feedback. Flows take it as an argument, so tests drive them with a
// recording stand-in and press the buttons themselves.
import { askText, showAlert } from './dialogs';
import { haptic, type HapticKind } from '../../platform/haptics';

export type { HapticKind } from '../../platform/haptics';

export interface ScreenUi {
  alert: typeof showAlert;
  askText: typeof askText;
  haptic: (kind: HapticKind) => void;
}

export const pageUi: ScreenUi = { alert: showAlert, askText, haptic };

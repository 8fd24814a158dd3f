// Copying a bubble's text: the success haptic and the "Copied!" alert follow.
import { copyText } from '../../platform/clipboard';
import { failureText } from '../../platform/failure';
import { haptic } from '../../platform/haptics';
import { showAlert } from '../ui/dialogs';

export async function copyMessage(content: string): Promise<void> {
  try {
    await copyText(content);
  } catch (error) {
    showAlert('Error', `The message could not be copied: ${failureText(error)}`);
    return;
  }
  haptic('success');
  showAlert('Copied!', 'Message copied to clipboard.');
}

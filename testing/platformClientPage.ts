// Page entry for the app tests: the interface's own platform client
// (`invoke`, the credential client and the model files' client), exposed on window so a test can
// drive it inside the real app's window against the real native side. Never
// part of the app's build.
import * as credentials from '../platform/credentials';
import { invoke } from '../platform/invoke';
import * as modelFiles from '../platform/modelFiles';

export const platformClient = { invoke, credentials, modelFiles };

export type PlatformClient = typeof platformClient;

declare global {
  var corvantaPlatform: PlatformClient;
}

globalThis.corvantaPlatform = platformClient;

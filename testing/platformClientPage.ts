// Page entry for the app tests: the interface's own platform client
// (`invoke` and the credential client), exposed on window so a test can
// drive it inside the real app's window against the real native side. Never
// part of the app's build.
import * as credentials from '../platform/credentials';
import { invoke } from '../platform/invoke';

export const platformClient = { invoke, credentials };

export type PlatformClient = typeof platformClient;

declare global {
  var corvantaPlatform: PlatformClient;
}

globalThis.corvantaPlatform = platformClient;

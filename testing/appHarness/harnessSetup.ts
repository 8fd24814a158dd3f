// Runs before the app's own entry: the hosted service is this page's own
// server (also for the knowledge feed), the on-device runtime gets the stand-in engine (exposed to the test
// as corvantaEngine), and onboarding counts as done unless ?onboarding is given.
import { configureServices } from '../../platform/config';
import { setEngineFactory } from '../../services/conversation/webllm';
import { createStandInEngineKit, type StandInEngineKit } from '../standInEngine';

declare global {
  var corvantaEngine: StandInEngineKit | undefined;
}

const params = new URLSearchParams(location.search);
// The chat tab syncs the knowledge feed at start; it goes to the same server.
configureServices({ proxyBaseUrl: location.origin, knowledgeBaseUrl: location.origin });
const kit = createStandInEngineKit();
setEngineFactory(kit.factory);
globalThis.corvantaEngine = kit;
if (!params.has('onboarding')) localStorage.setItem('cv_settings_onboarding_done', 'true');

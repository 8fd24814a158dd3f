// For Playwright tests of the built app: the outside services the build is
// configured with (config/services.json) are answered by fake services on
// loopback. Each request the page makes to a service's address is carried to
// the fake (which records it) and the fake's answer comes back with the CORS
// headers a real service sends. Every other address outside the page's own
// origin is refused and written down, so a test can tell that nothing else
// was asked for.
import type { Page, Route } from '@playwright/test';
import defaults from '../config/services.json' with { type: 'json' };
import type { FakeServer } from './fakeHttpServer';

export type ServiceName = Exclude<keyof typeof defaults, '_comment'>;

export interface OutsideTraffic {
  /** Addresses outside the app that no fake answers; all of them were refused. */
  refused: string[];
}

const CORS = {
  'access-control-allow-origin': '*',
  'access-control-allow-headers': '*',
  'access-control-allow-methods': 'GET, POST, OPTIONS',
};

async function forward(route: Route, base: string, target: FakeServer): Promise<void> {
  const request = route.request();
  if (request.method() === 'OPTIONS') return route.fulfill({ status: 204, headers: CORS });
  const url = target.url + request.url().slice(base.length);
  try {
    const response = await route.fetch({ url, maxRedirects: 0 });
    await route.fulfill({ response, headers: { ...response.headers(), ...CORS } });
  } catch {
    // The fake dropped the connection or never answered: the page sees a network failure.
    await route.abort('failed').catch(() => undefined);
  }
}

export async function routeOutsideServices(page: Page, fakes: Partial<Record<ServiceName, FakeServer>>, appOrigin: string): Promise<OutsideTraffic> {
  const traffic: OutsideTraffic = { refused: [] };
  const bases = Object.entries(fakes).map(([name, fake]) => [defaults[name as ServiceName], fake] as const);
  await page.route('**/*', async (route) => {
    const url = route.request().url();
    // The app's own files go on, through any route the test set for them first.
    if (url.startsWith(`${appOrigin}/`)) return route.fallback();
    for (const [base, fake] of bases) {
      if (fake && (url === base || url.startsWith(`${base}/`) || url.startsWith(`${base}?`))) return forward(route, base, fake);
    }
    traffic.refused.push(url);
    return route.abort('blockedbyclient');
  });
  return traffic;
}

/** Lets the app start on the chat tab instead of onboarding. */
export async function skipOnboarding(page: Page): Promise<void> {
  await page.addInitScript(() => {
    if (localStorage.getItem('cv_settings_onboarding_done') === null) localStorage.setItem('cv_settings_onboarding_done', 'true');
  });
}

/**
 * For tests that are not about outside services: the app asks some of them
 * at start (the knowledge feed, the hosted wish list), and this machine
 * resolves no outside names. Each configured service answers an empty JSON
 * object, which the app reads as "nothing new".
 */
export async function quietOutsideServices(page: Page): Promise<void> {
  const bases = Object.entries(defaults)
    .filter(([name]) => name !== '_comment')
    .map(([, base]) => String(base));
  await page.route(
    (url) => bases.some((base) => url.href === base || url.href.startsWith(`${base}/`) || url.href.startsWith(`${base}?`)),
    (route) => route.fulfill({ status: 200, contentType: 'application/json', headers: CORS, body: '{}' }),
  );
}

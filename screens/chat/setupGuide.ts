/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

//** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

//** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

 /** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

T/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

h/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

e/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

 /** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

l/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

o/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

c/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

a/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

l/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

 /** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

A/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

I/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

 /** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

s/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

e/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

t/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

u/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

p/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

 /** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

g/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

u/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

i/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

d/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

e/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

 /** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

t/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

h/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

a/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

t/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

 /** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

t/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

h/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

e/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

 /** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

c/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

h/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

a/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

t/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

 /** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

s/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

h/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

o/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

w/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

s/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

 /** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

f/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

o/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

r/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

 /** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

"/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

//** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

s/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

e/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

t/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

u/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

p/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

"/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

 /** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

a/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

n/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

d/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

 /** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

r/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

e/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

q/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

u/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

e/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

s/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

t/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

s/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}


/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

//** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

//** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

 /** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

l/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

i/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

k/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

e/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

 /** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

"/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

i/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

n/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

s/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

t/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

a/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

l/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

l/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

 /** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

o/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

l/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

l/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

a/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

m/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

a/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

"/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

:/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

 /** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

h/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

o/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

w/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

 /** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

t/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

o/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

 /** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

r/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

u/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

n/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

 /** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

O/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

l/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

l/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

a/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

m/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

a/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

 /** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

a/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

n/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

d/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

 /** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

l/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

e/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

t/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

 /** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

t/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

h/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

e/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

 /** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

a/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

p/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

p/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

 /** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

r/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

e/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

a/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

c/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

h/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

 /** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

i/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

t/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

./** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}


/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}


/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

e/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

x/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

p/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

o/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

r/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

t/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

 /** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

t/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

y/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

p/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

e/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

 /** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

H/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

o/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

s/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

t/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

S/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

y/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

s/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

t/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

e/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

m/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

 /** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

=/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

 /** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

'/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

m/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

a/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

c/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

O/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

S/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

'/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

 /** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

|/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

 /** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

'/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

W/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

i/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

n/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

d/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

o/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

w/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

s/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

'/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

 /** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

|/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

 /** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

'/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

L/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

i/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

n/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

u/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

x/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

'/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

;/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}


/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}


/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

//** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

*/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

*/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}


/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

 /** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

*/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

 /** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

T/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

h/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

e/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

 /** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

a/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

p/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

p/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

'/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

s/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

 /** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

o/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

w/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

n/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

 /** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

o/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

r/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

i/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

g/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

i/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

n/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

./** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

 /** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

T/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

h/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

e/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

 /** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

g/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

u/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

i/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

d/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

e/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

 /** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

l/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

e/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

t/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

s/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

 /** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

e/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

x/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

a/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

c/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

t/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

l/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

y/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

 /** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

t/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

h/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

i/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

s/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

 /** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

o/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

r/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

i/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

g/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

i/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

n/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

 /** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

u/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

s/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

e/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

 /** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

t/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

h/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

e/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

 /** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

m/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

o/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

d/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

e/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

l/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}


/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

 /** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

*/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

 /** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

s/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

e/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

r/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

v/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

e/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

r/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

;/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

 /** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

a/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

 /** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

"/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

*/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

"/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

 /** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

w/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

o/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

u/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

l/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

d/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

 /** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

l/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

e/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

t/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

 /** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

e/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

v/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

e/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

r/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

y/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

 /** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

w/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

e/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

b/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

 /** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

p/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

a/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

g/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

e/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

 /** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

i/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

n/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

 /** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

e/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

v/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

e/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

r/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

y/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

 /** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

b/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

r/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

o/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

w/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

s/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

e/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

r/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

 /** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

o/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

n/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

 /** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

t/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

h/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

e/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

 /** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

m/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

a/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

c/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

h/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

i/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

n/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

e/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

 /** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

u/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

s/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

e/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}


/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

 /** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

*/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

 /** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

t/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

h/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

e/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

 /** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

u/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

s/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

e/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

r/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

'/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

s/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

 /** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

l/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

o/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

c/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

a/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

l/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

 /** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

m/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

o/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

d/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

e/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

l/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

s/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

./** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}


/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

 /** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

*/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

//** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}


/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

e/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

x/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

p/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

o/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

r/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

t/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

 /** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

c/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

o/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

n/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

s/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

t/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

 /** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

A/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

P/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

P/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

_/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

O/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

R/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

I/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

G/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

I/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

N/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

 /** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

=/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

 /** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

'/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

c/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

o/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

r/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

v/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

a/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

n/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

t/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

a/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

:/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

//** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

//** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

l/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

o/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

c/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

a/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

l/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

h/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

o/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

s/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

t/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

'/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

;/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}


/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}


/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

c/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

o/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

n/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

s/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

t/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

 /** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

D/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

O/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

W/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

N/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

L/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

O/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

A/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

D/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

_/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

P/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

A/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

G/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

E/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

 /** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

=/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

 /** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

'/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

h/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

t/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

t/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

p/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

s/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

:/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

//** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

//** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

o/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

l/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

l/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

a/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

m/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

a/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

./** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

c/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

o/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

m/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

//** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

d/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

o/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

w/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

n/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

l/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

o/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

a/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

d/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

'/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

;/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}


/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

c/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

o/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

n/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

s/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

t/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

 /** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

I/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

N/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

S/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

T/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

A/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

L/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

L/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

_/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

S/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

C/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

R/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

I/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

P/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

T/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

 /** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

=/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

 /** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

'/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

h/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

t/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

t/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

p/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

s/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

:/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

//** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

//** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

o/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

l/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

l/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

a/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

m/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

a/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

./** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

c/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

o/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

m/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

//** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

i/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

n/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

s/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

t/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

a/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

l/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

l/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

./** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

s/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

h/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

'/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

;/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}


/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}


/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

//** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

*/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

*/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

 /** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

T/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

h/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

e/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

 /** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

h/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

o/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

s/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

t/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

 /** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

s/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

y/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

s/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

t/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

e/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

m/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

 /** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

f/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

r/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

o/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

m/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

 /** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

t/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

h/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

e/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

 /** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

p/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

l/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

a/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

t/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

f/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

o/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

r/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

m/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

 /** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

n/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

a/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

m/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

e/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

 /** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

t/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

h/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

e/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

 /** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

w/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

e/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

b/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

 /** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

v/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

i/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

e/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

w/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

 /** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

r/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

e/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

p/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

o/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

r/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

t/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

s/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

./** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

 /** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

*/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

//** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}


/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

e/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

x/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

p/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

o/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

r/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

t/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

 /** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

f/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

u/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

n/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

c/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

t/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

i/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

o/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

n/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

 /** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

h/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

o/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

s/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

t/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

S/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

y/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

s/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

t/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

e/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

m/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

O/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

f/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

(/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

p/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

l/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

a/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

t/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

f/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

o/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

r/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

m/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

N/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

a/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

m/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

e/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

:/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

 /** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

s/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

t/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

r/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

i/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

n/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

g/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

)/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

:/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

 /** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

H/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

o/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

s/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

t/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

S/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

y/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

s/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

t/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

e/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

m/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

 /** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

{/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}


/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

 /** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

 /** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

i/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

f/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

 /** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

(/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

p/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

l/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

a/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

t/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

f/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

o/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

r/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

m/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

N/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

a/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

m/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

e/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

./** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

i/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

n/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

c/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

l/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

u/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

d/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

e/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

s/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

(/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

'/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

M/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

a/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

c/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

'/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

)/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

)/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

 /** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

r/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

e/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

t/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

u/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

r/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

n/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

 /** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

'/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

m/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

a/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

c/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

O/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

S/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

'/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

;/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}


/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

 /** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

 /** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

i/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

f/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

 /** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

(/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

p/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

l/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

a/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

t/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

f/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

o/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

r/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

m/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

N/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

a/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

m/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

e/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

./** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

i/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

n/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

c/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

l/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

u/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

d/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

e/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

s/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

(/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

'/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

W/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

i/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

n/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

'/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

)/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

)/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

 /** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

r/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

e/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

t/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

u/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

r/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

n/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

 /** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

'/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

W/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

i/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

n/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

d/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

o/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

w/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

s/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

'/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

;/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}


/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

 /** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

 /** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

r/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

e/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

t/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

u/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

r/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

n/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

 /** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

'/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

L/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

i/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

n/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

u/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

x/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

'/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

;/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}


/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

}/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}


/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}


/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

//** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

*/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

*/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

 /** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

T/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

h/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

e/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

 /** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

p/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

l/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

a/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

t/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

f/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

o/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

r/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

m/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

 /** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

n/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

a/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

m/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

e/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

 /** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

o/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

f/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

 /** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

t/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

h/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

i/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

s/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

 /** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

w/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

e/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

b/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

 /** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

v/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

i/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

e/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

w/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

:/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

 /** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

t/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

h/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

e/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

 /** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

u/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

s/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

e/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

r/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

-/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

a/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

g/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

e/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

n/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

t/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

 /** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

h/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

i/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

n/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

t/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

 /** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

w/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

h/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

e/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

r/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

e/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

 /** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

o/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

f/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

f/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

e/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

r/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

e/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

d/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

,/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

 /** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

e/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

l/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

s/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

e/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

 /** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

t/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

h/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

e/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

 /** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

l/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

e/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

g/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

a/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

c/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

y/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

 /** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

f/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

i/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

e/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

l/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

d/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

./** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

 /** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

*/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

//** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}


/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

e/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

x/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

p/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

o/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

r/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

t/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

 /** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

f/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

u/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

n/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

c/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

t/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

i/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

o/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

n/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

 /** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

w/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

e/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

b/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

V/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

i/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

e/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

w/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

P/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

l/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

a/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

t/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

f/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

o/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

r/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

m/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

N/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

a/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

m/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

e/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

(/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

)/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

:/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

 /** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

s/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

t/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

r/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

i/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

n/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

g/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

 /** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

{/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}


/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

 /** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

 /** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

c/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

o/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

n/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

s/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

t/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

 /** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

n/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

a/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

v/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

 /** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

=/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

 /** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

(/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

g/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

l/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

o/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

b/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

a/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

l/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

T/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

h/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

i/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

s/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

 /** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

a/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

s/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

 /** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

{/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

 /** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

n/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

a/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

v/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

i/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

g/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

a/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

t/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

o/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

r/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

?/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

:/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

 /** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

{/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

 /** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

u/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

s/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

e/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

r/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

A/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

g/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

e/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

n/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

t/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

D/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

a/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

t/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

a/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

?/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

:/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

 /** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

{/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

 /** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

p/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

l/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

a/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

t/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

f/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

o/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

r/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

m/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

?/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

:/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

 /** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

u/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

n/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

k/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

n/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

o/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

w/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

n/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

 /** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

}/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

;/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

 /** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

p/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

l/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

a/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

t/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

f/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

o/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

r/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

m/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

?/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

:/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

 /** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

u/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

n/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

k/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

n/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

o/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

w/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

n/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

 /** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

}/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

 /** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

}/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

)/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

./** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

n/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

a/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

v/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

i/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

g/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

a/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

t/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

o/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

r/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

;/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}


/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

 /** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

 /** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

c/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

o/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

n/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

s/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

t/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

 /** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

h/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

i/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

n/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

t/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

e/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

d/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

 /** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

=/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

 /** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

n/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

a/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

v/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

?/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

./** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

u/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

s/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

e/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

r/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

A/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

g/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

e/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

n/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

t/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

D/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

a/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

t/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

a/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

?/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

./** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

p/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

l/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

a/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

t/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

f/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

o/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

r/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

m/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

;/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}


/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

 /** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

 /** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

i/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

f/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

 /** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

(/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

t/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

y/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

p/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

e/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

o/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

f/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

 /** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

h/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

i/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

n/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

t/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

e/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

d/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

 /** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

=/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

=/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

=/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

 /** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

'/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

s/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

t/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

r/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

i/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

n/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

g/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

'/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

 /** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

&/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

&/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

 /** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

h/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

i/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

n/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

t/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

e/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

d/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

 /** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

!/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

=/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

=/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

 /** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

'/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

'/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

)/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

 /** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

r/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

e/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

t/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

u/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

r/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

n/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

 /** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

h/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

i/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

n/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

t/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

e/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

d/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

;/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}


/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

 /** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

 /** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

r/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

e/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

t/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

u/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

r/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

n/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

 /** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

t/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

y/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

p/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

e/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

o/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

f/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

 /** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

n/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

a/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

v/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

?/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

./** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

p/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

l/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

a/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

t/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

f/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

o/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

r/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

m/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

 /** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

=/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

=/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

=/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

 /** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

'/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

s/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

t/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

r/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

i/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

n/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

g/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

'/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

 /** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

?/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

 /** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

n/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

a/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

v/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

./** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

p/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

l/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

a/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

t/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

f/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

o/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

r/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

m/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

 /** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

:/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

 /** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

'/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

'/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

;/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}


/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

}/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}


/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}


/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

c/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

o/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

n/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

s/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

t/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

 /** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

I/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

N/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

S/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

T/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

A/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

L/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

L/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

:/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

 /** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

R/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

e/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

c/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

o/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

r/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

d/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

</** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

H/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

o/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

s/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

t/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

S/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

y/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

s/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

t/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

e/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

m/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

,/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

 /** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

s/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

t/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

r/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

i/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

n/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

g/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

>/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

 /** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

=/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

 /** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

{/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}


/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

 /** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

 /** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

m/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

a/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

c/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

O/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

S/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

:/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

 /** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

`/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

\/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

`/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

b/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

r/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

e/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

w/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

 /** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

i/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

n/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

s/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

t/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

a/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

l/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

l/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

 /** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

o/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

l/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

l/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

a/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

m/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

a/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

\/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

`/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

 /** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

o/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

r/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

 /** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

d/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

o/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

w/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

n/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

l/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

o/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

a/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

d/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

 /** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

f/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

r/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

o/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

m/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

 /** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

[/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

$/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

{/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

D/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

O/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

W/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

N/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

L/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

O/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

A/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

D/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

_/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

P/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

A/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

G/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

E/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

}/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

]/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

(/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

$/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

{/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

D/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

O/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

W/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

N/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

L/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

O/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

A/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

D/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

_/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

P/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

A/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

G/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

E/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

}/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

)/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

`/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

,/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}


/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

 /** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

 /** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

W/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

i/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

n/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

d/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

o/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

w/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

s/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

:/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

 /** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

`/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

D/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

o/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

w/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

n/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

l/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

o/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

a/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

d/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

 /** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

f/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

r/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

o/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

m/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

 /** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

[/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

$/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

{/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

D/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

O/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

W/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

N/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

L/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

O/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

A/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

D/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

_/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

P/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

A/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

G/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

E/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

}/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

]/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

(/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

$/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

{/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

D/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

O/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

W/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

N/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

L/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

O/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

A/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

D/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

_/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

P/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

A/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

G/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

E/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

}/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

)/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

`/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

,/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}


/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

 /** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

 /** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

L/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

i/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

n/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

u/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

x/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

:/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

 /** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

`/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

\/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

`/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

c/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

u/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

r/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

l/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

 /** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

-/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

f/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

s/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

S/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

L/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

 /** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

$/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

{/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

I/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

N/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

S/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

T/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

A/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

L/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

L/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

_/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

S/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

C/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

R/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

I/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

P/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

T/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

}/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

 /** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

|/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

 /** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

s/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

h/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

\/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

`/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

`/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

,/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}


/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

}/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

;/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}


/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}


/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

c/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

o/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

n/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

s/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

t/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

 /** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

A/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

C/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

C/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

E/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

S/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

S/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

:/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

 /** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

R/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

e/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

c/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

o/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

r/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

d/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

</** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

H/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

o/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

s/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

t/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

S/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

y/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

s/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

t/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

e/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

m/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

,/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

 /** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

s/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

t/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

r/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

i/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

n/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

g/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

>/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

 /** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

=/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

 /** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

{/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}


/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

 /** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

 /** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

m/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

a/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

c/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

O/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

S/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

:/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

 /** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

`/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

\/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

`/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

\/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

`/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

\/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

`/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

\/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

n/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

l/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

a/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

u/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

n/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

c/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

h/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

c/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

t/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

l/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

 /** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

s/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

e/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

t/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

e/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

n/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

v/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

 /** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

O/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

L/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

L/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

A/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

M/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

A/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

_/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

O/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

R/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

I/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

G/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

I/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

N/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

S/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

 /** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

"/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

$/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

{/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

A/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

P/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

P/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

_/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

O/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

R/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

I/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

G/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

I/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

N/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

}/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

"/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

\/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

n/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

\/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

`/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

\/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

`/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

\/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

`/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

\/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

n/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

T/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

h/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

e/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

n/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

 /** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

r/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

e/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

s/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

t/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

a/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

r/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

t/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

 /** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

O/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

l/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

l/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

a/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

m/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

a/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

 /** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

a/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

p/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

p/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

 /** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

(/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

q/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

u/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

i/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

t/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

 /** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

+/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

 /** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

r/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

e/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

o/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

p/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

e/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

n/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

)/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

./** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

`/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

,/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}


/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

 /** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

 /** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

W/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

i/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

n/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

d/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

o/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

w/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

s/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

:/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

 /** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

`/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

S/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

e/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

t/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

 /** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

s/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

y/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

s/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

t/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

e/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

m/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

 /** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

e/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

n/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

v/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

i/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

r/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

o/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

n/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

m/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

e/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

n/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

t/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

 /** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

v/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

a/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

r/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

i/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

a/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

b/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

l/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

e/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

 /** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

\/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

`/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

O/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

L/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

L/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

A/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

M/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

A/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

_/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

O/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

R/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

I/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

G/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

I/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

N/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

S/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

=/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

$/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

{/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

A/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

P/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

P/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

_/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

O/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

R/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

I/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

G/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

I/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

N/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

}/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

\/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

`/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

 /** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

a/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

n/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

d/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

 /** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

r/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

e/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

s/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

t/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

a/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

r/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

t/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

 /** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

O/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

l/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

l/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

a/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

m/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

a/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

./** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

`/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

,/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}


/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

 /** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

 /** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

L/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

i/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

n/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

u/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

x/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

:/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

 /** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

`/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

\/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

`/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

\/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

`/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

\/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

`/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

\/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

n/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

O/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

L/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

L/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

A/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

M/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

A/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

_/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

O/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

R/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

I/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

G/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

I/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

N/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

S/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

=/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

$/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

{/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

A/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

P/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

P/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

_/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

O/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

R/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

I/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

G/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

I/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

N/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

}/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

 /** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

o/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

l/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

l/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

a/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

m/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

a/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

 /** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

s/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

e/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

r/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

v/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

e/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

\/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

n/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

\/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

`/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

\/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

`/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

\/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

`/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

`/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

,/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}


/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

}/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

;/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}


/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}


/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

e/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

x/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

p/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

o/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

r/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

t/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

 /** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

f/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

u/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

n/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

c/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

t/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

i/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

o/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

n/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

 /** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

s/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

e/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

t/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

u/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

p/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

G/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

u/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

i/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

d/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

e/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

T/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

e/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

x/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

t/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

(/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

s/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

y/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

s/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

t/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

e/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

m/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

:/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

 /** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

H/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

o/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

s/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

t/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

S/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

y/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

s/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

t/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

e/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

m/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

)/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

:/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

 /** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

s/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

t/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

r/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

i/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

n/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

g/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

 /** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

{/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}


/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

 /** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

 /** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

r/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

e/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

t/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

u/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

r/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

n/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

 /** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

`/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

#/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

 /** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

🖥/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

️/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

 /** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

L/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

o/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

c/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

a/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

l/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

 /** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

A/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

I/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

 /** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

S/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

e/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

t/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

u/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

p/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

 /** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

G/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

u/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

i/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

d/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

e/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}


/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}


/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

*/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

*/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

Y/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

o/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

u/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

r/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

 /** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

p/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

l/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

a/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

t/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

f/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

o/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

r/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

m/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

:/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

*/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

*/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

 /** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

$/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

{/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

s/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

y/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

s/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

t/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

e/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

m/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

}/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}


/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}


/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

#/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

#/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

 /** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

S/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

t/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

e/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

p/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

 /** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

1/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

 /** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

—/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

 /** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

I/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

n/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

s/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

t/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

a/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

l/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

l/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

 /** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

O/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

l/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

l/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

a/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

m/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

a/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}


/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

$/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

{/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

I/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

N/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

S/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

T/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

A/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

L/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

L/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

[/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

s/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

y/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

s/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

t/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

e/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

m/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

]/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

}/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}


/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}


/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

#/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

#/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

 /** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

S/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

t/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

e/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

p/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

 /** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

2/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

 /** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

—/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

 /** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

D/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

o/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

w/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

n/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

l/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

o/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

a/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

d/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

 /** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

a/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

 /** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

m/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

o/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

d/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

e/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

l/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}


/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

\/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

`/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

\/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

`/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

\/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

`/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}


/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

o/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

l/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

l/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

a/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

m/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

a/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

 /** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

p/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

u/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

l/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

l/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

 /** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

q/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

w/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

e/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

n/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

3/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

:/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

8/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

b/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}


/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

\/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

`/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

\/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

`/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

\/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

`/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}


/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

💡/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

 /** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

~/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

5/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

G/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

B/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

 /** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

d/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

o/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

w/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

n/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

l/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

o/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

a/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

d/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

./** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

 /** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

O/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

t/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

h/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

e/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

r/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

 /** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

o/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

p/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

t/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

i/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

o/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

n/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

s/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

:/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}


/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

-/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

 /** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

\/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

`/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

q/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

w/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

e/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

n/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

3/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

:/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

3/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

0/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

b/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

\/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

`/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

 /** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

—/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

 /** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

p/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

o/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

w/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

e/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

r/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

f/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

u/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

l/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

 /** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

(/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

2/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

0/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

G/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

B/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

 /** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

R/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

A/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

M/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

)/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}


/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

-/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

 /** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

\/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

`/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

l/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

l/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

a/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

m/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

a/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

3/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

./** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

1/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

:/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

8/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

b/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

\/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

`/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

 /** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

—/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

 /** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

v/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

e/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

r/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

s/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

a/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

t/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

i/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

l/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

e/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}


/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

-/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

 /** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

\/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

`/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

d/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

e/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

e/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

p/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

s/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

e/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

e/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

k/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

-/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

r/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

1/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

:/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

3/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

2/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

b/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

\/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

`/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

 /** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

—/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

 /** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

g/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

r/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

e/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

a/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

t/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

 /** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

f/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

o/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

r/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

 /** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

r/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

e/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

a/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

s/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

o/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

n/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

i/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

n/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

g/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}


/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}


/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

#/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

#/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

 /** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

S/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

t/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

e/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

p/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

 /** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

3/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

 /** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

—/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

 /** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

E/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

n/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

a/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

b/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

l/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

e/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

 /** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

b/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

r/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

o/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

w/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

s/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

e/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

r/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

 /** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

a/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

c/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

c/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

e/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

s/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

s/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}


/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

$/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

{/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

A/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

C/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

C/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

E/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

S/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

S/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

[/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

s/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

y/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

s/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

t/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

e/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

m/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

]/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

}/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}


/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}


/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

#/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

#/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

 /** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

S/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

t/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

e/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

p/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

 /** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

4/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

 /** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

—/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

 /** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

C/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

o/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

n/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

n/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

e/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

c/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

t/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}


/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

G/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

o/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

 /** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

t/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

o/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

 /** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

*/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

*/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

S/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

e/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

t/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

t/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

i/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

n/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

g/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

s/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

 /** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

→/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

 /** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

⚡/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

 /** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

C/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

o/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

n/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

n/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

e/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

c/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

t/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

 /** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

Y/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

o/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

u/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

r/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

 /** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

C/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

o/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

m/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

p/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

u/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

t/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

e/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

r/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

*/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

*/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

 /** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

a/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

n/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

d/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

 /** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

t/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

a/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

p/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

 /** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

s/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

c/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

a/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

n/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

./** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}


/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}


/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

-/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

-/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

-/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}


/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}


/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

*/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

*/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

🌐/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

 /** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

W/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

a/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

n/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

t/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

 /** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

t/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

o/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

 /** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

u/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

s/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

e/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

 /** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

f/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

r/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

o/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

m/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

 /** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

a/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

n/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

o/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

t/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

h/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

e/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

r/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

 /** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

d/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

e/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

v/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

i/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

c/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

e/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

?/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

*/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

*/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}


/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

F/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

i/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

n/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

d/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

 /** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

y/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

o/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

u/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

r/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

 /** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

I/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

P/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

:/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

 /** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

\/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

`/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

i/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

f/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

c/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

o/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

n/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

f/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

i/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

g/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

 /** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

|/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

 /** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

g/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

r/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

e/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

p/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

 /** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

i/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

n/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

e/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

t/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

\/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

`/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

 /** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

(/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

M/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

a/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

c/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

//** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

L/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

i/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

n/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

u/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

x/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

)/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

 /** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

o/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

r/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

 /** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

\/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

`/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

i/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

p/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

c/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

o/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

n/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

f/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

i/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

g/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

\/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

`/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

 /** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

(/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

W/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

i/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

n/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

d/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

o/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

w/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

s/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

)/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}


/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

T/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

h/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

e/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

n/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

 /** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

i/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

n/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

 /** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

S/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

e/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

t/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

t/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

i/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

n/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

g/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

s/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

 /** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

→/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

 /** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

C/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

u/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

s/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

t/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

o/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

m/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

 /** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

S/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

e/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

r/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

v/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

e/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

r/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

,/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

 /** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

e/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

n/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

t/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

e/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

r/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

:/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

 /** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

\/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

`/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

h/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

t/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

t/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

p/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

:/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

//** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

//** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

Y/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

O/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

U/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

R/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

_/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

I/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

P/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

:/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

1/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

1/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

4/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

3/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

4/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

\/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

`/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}


/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}


/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

*/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

*/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

N/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

e/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

e/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

d/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

 /** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

h/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

e/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

l/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

p/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

?/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

*/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

*/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

 /** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

J/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

u/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

s/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

t/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

 /** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

t/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

e/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

l/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

l/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

 /** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

m/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

e/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

:/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}


/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

-/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

 /** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

"/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

w/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

h/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

i/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

c/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

h/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

 /** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

m/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

o/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

d/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

e/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

l/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

 /** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

s/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

h/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

o/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

u/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

l/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

d/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

 /** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

I/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

 /** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

u/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

s/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

e/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

?/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

"/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}


/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

-/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

 /** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

"/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

I/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

 /** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

h/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

a/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

v/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

e/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

 /** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

1/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

6/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

G/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

B/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

 /** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

R/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

A/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

M/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

,/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

 /** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

w/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

h/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

a/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

t/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

 /** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

f/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

i/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

t/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

s/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

?/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

"/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}


/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

-/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

 /** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

"/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

h/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

o/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

w/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

 /** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

t/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

o/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

 /** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

c/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

o/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

n/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

n/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

e/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

c/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

t/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

 /** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

f/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

r/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

o/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

m/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

 /** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

m/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

y/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

 /** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

p/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

h/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

o/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

n/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

e/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

?/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

"/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

`/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

;/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}


/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}

}/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}


/** The platform name this web view reports ("MacIntel", "Win32", "Linux x86_64"). */
export function webViewPlatformName(): string {
  const platform = (globalThis as { navigator?: { platform?: unknown } }).navigator?.platform;
  return typeof platform === 'string' ? platform : '';
}


// A screen whose code is its own chunk, fetched the first time it is shown
// (or earlier, through preload), so the start-up bundle holds only the frame
// and the chat screen.
import type { ComponentType } from 'preact';
import { useEffect, useState } from 'preact/hooks';
import { failureText } from '../../platform/failure';

export type LazyScreen<P extends object> = ComponentType<P> & {
  /** Fetches the screen's code now, so its first showing draws it at once; never rejects. */
  preload(): Promise<void>;
};

export function lazyScreen<P extends object = object>(load: () => Promise<ComponentType<P>>): LazyScreen<P> {
  let loaded: ComponentType<P> | null = null;
  const preload = () =>
    load().then(
      (component) => {
        loaded = component;
      },
      // The screen's own fetch when it is shown reports the failure.
      () => undefined,
    );
  function LazyScreen(props: P) {
    const [Screen, setScreen] = useState<ComponentType<P> | null>(() => loaded);
    const [failed, setFailed] = useState(false);
    useEffect(() => {
      if (loaded) return;
      let live = true;
      load().then(
        (component) => {
          loaded = component;
          if (live) setScreen(() => component);
        },
        (error: unknown) => {
          console.error(`[Navigation] Could not load a screen: ${failureText(error)}`);
          if (live) setFailed(true);
        },
      );
      return () => {
        live = false;
      };
    }, []);
    if (Screen) return <Screen {...props} />;
    return failed ? <p class="cv-screen-error">This screen could not be loaded.</p> : null;
  }
  return Object.assign(LazyScreen, { preload });
}

// A component that redraws only when one of its props is another value than
// before, for long lists whose entries rarely change. (The compat layer's
// memo would bring in React emulation for the whole app.)
import { Component, h, type ComponentType } from 'preact';

function sameProps(a: object, b: object): boolean {
  const aEntries = Object.entries(a);
  if (aEntries.length !== Object.keys(b).length) return false;
  return aEntries.every(([key, value]) => Object.is(value, (b as Record<string, unknown>)[key]));
}

export function memoized<P extends object>(Inner: ComponentType<P>): ComponentType<P> {
  return class Memoized extends Component<P> {
    override shouldComponentUpdate(next: P): boolean {
      return !sameProps(this.props, next);
    }

    override render() {
      return h(Inner, this.props);
    }
  };
}

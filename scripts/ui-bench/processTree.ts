// Memory of a whole process tree, for the benchmarks: the proportional set
// size (PSS: each shared page divided among the processes sharing it) of a
// process and all its descendants, from /proc/<pid>/smaps_rollup. Linux only.
// A library's pages are shared among every process mapping it, in the tree or
// not, so two trees are compared one at a time, never side by side.
import { readdirSync, readFileSync, readlinkSync } from 'node:fs';
import { resolve } from 'node:path';

function parentOf(pid: number): number | null {
  try {
    // The command name may hold spaces and parentheses: the fields start after the last ")".
    const stat = readFileSync(`/proc/${pid}/stat`, 'utf8');
    return Number(stat.slice(stat.lastIndexOf(')') + 2).split(' ')[1]);
  } catch {
    return null;
  }
}

function allPids(): number[] {
  return readdirSync('/proc')
    .filter((name) => /^\d+$/.test(name))
    .map(Number);
}

/** The newest process under `root` (at any depth: WebKit starts its web processes inside a sandbox) whose command name is `name`. */
export function newestDescendantNamed(root: number, name: string): number | null {
  let found: number | null = null;
  for (const pid of allPids()) {
    try {
      if (readFileSync(`/proc/${pid}/comm`, 'utf8').trim() !== name || (found !== null && pid < found)) continue;
    } catch {
      continue;
    }
    for (let up = parentOf(pid); up !== null && up > 1; up = parentOf(up)) {
      if (up === root) {
        found = pid;
        break;
      }
    }
  }
  return found;
}

/** The newest running process whose executable is `binary`, or null. */
export function pidOfBinary(binary: string): number | null {
  const wanted = resolve(binary);
  let found: number | null = null;
  for (const pid of allPids()) {
    try {
      if (readlinkSync(`/proc/${pid}/exe`) === wanted && (found === null || pid > found)) found = pid;
    } catch {
      // Gone, or not ours to look at.
    }
  }
  return found;
}

export interface TreeMemory {
  pssKiB: number;
  processes: number;
  /** Processes of the tree whose memory could not be read (they count as 0). */
  unreadable: number;
  /** Each process's share, by command name ("WebKitWebProces" …), largest first. */
  parts: { name: string; pssKiB: number }[];
}

/** "name 12.3" for each process of `memory` above 1 MiB, in MiB, for a line of figures. */
export function describeParts(memory: TreeMemory): string {
  return memory.parts
    .filter((part) => part.pssKiB >= 1024)
    .map((part) => `${part.name} ${(part.pssKiB / 1024).toFixed(1)}`)
    .join(', ');
}

/** PSS of `root` and every process below it. */
export function treePss(root: number): TreeMemory {
  const children = new Map<number, number[]>();
  for (const pid of allPids()) {
    const parent = parentOf(pid);
    if (parent === null) continue;
    children.set(parent, [...(children.get(parent) ?? []), pid]);
  }
  const tree: number[] = [];
  const queue = [root];
  while (queue.length > 0) {
    const pid = queue.shift()!;
    tree.push(pid);
    queue.push(...(children.get(pid) ?? []));
  }
  let pssKiB = 0;
  let unreadable = 0;
  const parts: TreeMemory['parts'] = [];
  for (const pid of tree) {
    try {
      const line = /^Pss:\s+(\d+) kB/m.exec(readFileSync(`/proc/${pid}/smaps_rollup`, 'utf8'));
      if (!line) {
        unreadable += 1;
        continue;
      }
      pssKiB += Number(line[1]);
      parts.push({ name: readFileSync(`/proc/${pid}/comm`, 'utf8').trim(), pssKiB: Number(line[1]) });
    } catch {
      unreadable += 1;
    }
  }
  parts.sort((a, b) => b.pssKiB - a.pssKiB);
  return { pssKiB, processes: tree.length, unreadable, parts };
}

// The user's custom personas in cv_personas, in creation order. The store
// knows a persona only by its text field `key`; every other field is the
// personality editor's business.
// Asynchronous by contract, these operations finish their work over local storage before returning.
/* eslint-disable @typescript-eslint/require-await */
import { PERSONAS_KEY, isRecord, readList, writeList } from './lists';

export interface PersonaRecord {
  key: string;
  [field: string]: unknown;
}

export async function getCustomPersonas(): Promise<PersonaRecord[]> {
  return readList(PERSONAS_KEY) as PersonaRecord[];
}

/** Replaces the first persona with the same `key` in place; appends when there is none. */
export async function saveCustomPersona(persona: PersonaRecord): Promise<void> {
  if (!isRecord(persona) || typeof persona.key !== 'string') throw new Error('A persona must be an object with a text field "key"');
  const list = readList(PERSONAS_KEY);
  const at = list.findIndex((p) => p.key === persona.key);
  if (at === -1) list.push({ ...persona });
  else list[at] = { ...persona };
  writeList(PERSONAS_KEY, list);
}

/** Removes every persona with this `key`. */
export async function deleteCustomPersona(key: string): Promise<void> {
  const list = readList(PERSONAS_KEY);
  const kept = list.filter((p) => p.key !== key);
  if (kept.length !== list.length) writeList(PERSONAS_KEY, kept);
}

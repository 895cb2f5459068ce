/**
 * Where the user is in the course: the lesson shown, and the module that the side menu unfolds. `moves` counts the
 * pages drawn, so that an entry to the course that was overtaken by a move while it loaded draws nothing.
 * @type {{lesson: string | null, module: string | null, moves: number}}
 */
export const place = { lesson: null, module: null, moves: 0 };

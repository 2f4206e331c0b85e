// Runs the program's WebAssembly module once, with its standard streams
// wired to the page: what it writes goes to write(bytes), and its read of
// standard input waits until the page hands it a line with giveLine(bytes).
// The module's read import was made able to wait by Binaryen's asyncify
// (web/CMakeLists.txt), which asyncify-wasm drives: an import that returns a
// promise unwinds the program, and it resumes once the promise settles.
import * as Asyncify from "./vendor/asyncify.mjs";
import { Fd, Inode } from "./vendor/browser_wasi_shim/fd.js";
import WASI, { WASIProcExit } from "./vendor/browser_wasi_shim/wasi.js";
import * as wasi from "./vendor/browser_wasi_shim/wasi_defs.js";
import { fileBytes } from "./site-files.js";

// Standard input as a console in line mode gives it: nothing until a whole
// line has been entered, then that line's bytes, its line feed included.
class LineInput extends Fd {
    constructor() {
        super();
        this.pending = new Uint8Array(0);
        this.lineEntered = null;
        this.wakeReader = () => {};
    }

    giveLine(bytes) {
        const joined = new Uint8Array(this.pending.length + bytes.length);
        joined.set(this.pending);
        joined.set(bytes, this.pending.length);
        this.pending = joined;
        this.wakeReader();
    }

    // Resolves once there is something to read.
    whenReadable() {
        if (this.pending.length > 0) {
            return null;
        }
        return new Promise((resolve) => {
            this.wakeReader = resolve;
        });
    }

    fd_fdstat_get() {
        const fdstat = new wasi.Fdstat(wasi.FILETYPE_CHARACTER_DEVICE, 0);
        fdstat.fs_rights_base = BigInt(wasi.RIGHTS_FD_READ);
        return { ret: wasi.ERRNO_SUCCESS, fdstat };
    }

    fd_read(size) {
        const data = this.pending.slice(0, size);
        this.pending = this.pending.slice(data.length);
        return { ret: wasi.ERRNO_SUCCESS, data };
    }
}

// Standard output and error as a console shows them: each write handed to
// write(bytes) as it comes. (The package's own ConsoleStdout would bring its
// whole in-memory file system with it.)
class ConsoleOutput extends Fd {
    constructor(write) {
        super();
        this.ino = Inode.issue_ino();
        this.write = write;
    }

    fd_filestat_get() {
        return { ret: wasi.ERRNO_SUCCESS, filestat: new wasi.Filestat(this.ino, wasi.FILETYPE_CHARACTER_DEVICE, 0n) };
    }

    fd_fdstat_get() {
        const fdstat = new wasi.Fdstat(wasi.FILETYPE_CHARACTER_DEVICE, 0);
        fdstat.fs_rights_base = BigInt(wasi.RIGHTS_FD_WRITE);
        return { ret: wasi.ERRNO_SUCCESS, fdstat };
    }

    fd_write(data) {
        this.write(data);
        return { ret: wasi.ERRNO_SUCCESS, nwritten: data.byteLength };
    }
}

// Compiles the program's module, the page's file name (src/site-files.js).
export async function compileProgram(name) {
    return WebAssembly.compile(await fileBytes(name));
}

// Starts one run; giveLine feeds its standard input, and exitStatus settles
// with the status that the program ends with.
export function startProgram(module, write) {
    const input = new LineInput();
    const output = new ConsoleOutput(write);
    // argv[0], the program's name, as a console gives it.
    const shim = new WASI(["sortowanie-przez-wstawianie"], [], [input, output, output]);

    const readWhenReadable = shim.wasiImport.fd_read;
    const imports = {
        wasi_snapshot_preview1: {
            ...shim.wasiImport,
            fd_read(fd, ...rest) {
                const readable = fd === 0 ? input.whenReadable() : null;
                if (readable === null) {
                    return readWhenReadable(fd, ...rest);
                }
                return readable.then(() => readWhenReadable(fd, ...rest));
            },
        },
    };

    const exitStatus = (async () => {
        const instance = await Asyncify.instantiate(module, imports);
        shim.inst = instance;
        try {
            await instance.exports._start();
            return 0;
        } catch (error) {
            if (error instanceof WASIProcExit) {
                return error.code;
            }
            throw error;
        }
    })();
    return { giveLine: (bytes) => input.giveLine(bytes), exitStatus };
}

// The page's part of the game: it draws what the core (the WebAssembly
// module built from the program's crossword/ folder) says, and forwards
// every key, tap and click to it. No rule of the game is decided here.
"use strict";

(function () {
    const DesignWidth = 1024, DesignHeight = 768;
    const FormLeft = 2, FormTop = 2;
    const BackspaceKey = 8, EnterKey = 13, EscapeKey = 27;

    const $ = (id) => document.getElementById(id);

    function start(core) {
        const call = (name, result, args) => core.cwrap(name, result, args);
        const api = {
            open: call("cw_open", "number", ["string"]),
            title: call("cw_title", "string", []),
            credit: call("cw_credit", "string", []),
            clueLine: call("cw_clue_line", "string", ["number"]),
            clueLineTop: call("cw_clue_line_top", "number", ["number"]),
            cellCount: call("cw_cell_count", "number", []),
            cellLeft: call("cw_cell_left", "number", ["number"]),
            cellTop: call("cw_cell_top", "number", ["number"]),
            cellRow: call("cw_cell_row", "number", ["number"]),
            cellIndex: call("cw_cell_index", "number", ["number"]),
            isKeyCell: call("cw_is_key_cell", "number", ["number"]),
            numberVisible: call("cw_number_visible", "number", ["number"]),
            numberLeft: call("cw_number_left", "number", ["number"]),
            numberTop: call("cw_number_top", "number", ["number"]),
            pictureTop: call("cw_picture_top", "number", ["number"]),
            keyPress: call("cw_key_press", "number", ["number", "number"]),
            keyUp: call("cw_key_up", "number", []),
            click: call("cw_click", null, ["number"]),
            replaceText: call("cw_replace_text", null, ["number", "string"]),
            hint: call("cw_hint", null, []),
            cellLetter: call("cw_cell_letter", "number", ["number"]),
            cellColor: call("cw_cell_color", "number", ["number"]),
            pictureVisible: call("cw_picture_visible", "number", ["number"]),
            pictureLeft: call("cw_picture_left", "number", ["number"]),
            messageCaption: call("cw_message_caption", "string", []),
            messageText: call("cw_message_text", "string", []),
            padKey: call("cw_pad_key", "number", ["number", "number"]),
            design: call("cw_design", "number", ["number"]),
        };
        if (!api.open($("crossword").textContent.trim())) {
            cannotPlay();
            return;
        }
        window.crosswordPage = new Page(api);
    }

    // A COLORREF (0x00BBGGRR) as CSS; the edit control's default colour is white.
    function cssColour(c) {
        if (c < 0) return "#ffffff";
        const rgb = ((c & 0xff) << 16) | (c & 0xff00) | ((c >> 16) & 0xff);
        return "#" + rgb.toString(16).padStart(6, "0");
    }

    function element(tag, className, parent) {
        const e = document.createElement(tag);
        if (className) e.className = className;
        parent.appendChild(e);
        return e;
    }

    function place(e, left, top) {
        e.style.left = left + "px";
        e.style.top = top + "px";
    }

    // The character a key produces, as the window takes it from the keyboard:
    // Backspace, Enter and Escape as their control characters; 0 for keys
    // that type nothing (the arrows, Tab, Shift, Delete).
    function typedCharacter(event) {
        if (event.key === "Backspace") return BackspaceKey;
        if (event.key === "Enter") return EnterKey;
        if (event.key === "Escape") return EscapeKey;
        const characters = Array.from(event.key);
        return characters.length === 1 ? characters[0].codePointAt(0) : 0;
    }

    class Page {
        constructor(api) {
            this.api = api;
            this.cells = [];
            this.pictures = [];
            this.heldAtClose = new Set();  // keys held as the message closed: their releases are no cell's
            this.held = new Set();
            this.messageOpen = false;
            this.returnFocus = null;
            this.build();
            this.padShown = navigator.maxTouchPoints > 0 || matchMedia("(any-pointer: coarse)").matches;
            if (this.padShown) this.buildPad();
            this.fit();
            window.addEventListener("resize", () => this.fit());
            this.showCells();
            this.showPictures();
            if (this.cells.length) this.focusCell(1);
        }

        build() {
            const api = this.api;
            // Texts from the file go in as text, never as markup.
            $("title").textContent = api.title();
            $("credit").textContent = api.credit();
            const clues = $("clues"), board = $("board");
            for (let r = 1; r <= api.design(6); ++r) {
                const line = element("div", "clue", clues);
                line.textContent = api.clueLine(r);
                line.style.top = api.clueLineTop(r) + "px";
                if (api.numberVisible(r)) {
                    const number = element("div", "number", board);
                    number.textContent = r + ".";
                    place(number, api.numberLeft(r), api.numberTop(r));
                }
                const picture = element("img", "thumbs-up", board);
                picture.src = $("thumbs-up").src;
                picture.alt = "строка " + r + " решена";
                picture.hidden = true;
                picture.style.top = api.pictureTop(r) + "px";
                this.pictures.push(picture);
            }
            const count = api.cellCount();
            for (let n = 1; n <= count; ++n) {
                const cell = element("div", "cell", board);
                cell.tabIndex = 0;
                cell.dataset.cell = n;
                cell.setAttribute("role", "textbox");
                cell.setAttribute("aria-label", "строка " + api.cellRow(n) + ", клетка " + api.cellIndex(n) +
                    (api.isKeyCell(n) ? ", ключевой столбец" : ""));
                place(cell, api.cellLeft(n), api.cellTop(n));
                cell.addEventListener("keydown", (e) => this.keyDown(n, e));
                cell.addEventListener("keyup", () => this.keyUp());
                cell.addEventListener("click", () => this.click(n));
                cell.addEventListener("focus", () => this.showCurrentClue(api.cellRow(n)));
                this.cells.push(cell);
            }
            document.addEventListener("keydown", (e) => this.held.add(e.code || e.key), true);
            document.addEventListener("keyup", (e) => {
                this.held.delete(e.code || e.key);
                if (this.heldAtClose.delete(e.code || e.key)) e.stopPropagation();
            }, true);
            $("hint").addEventListener("click", () => this.hint());
            $("close").addEventListener("click", () => window.close());
            $("dialog-ok").addEventListener("click", () => this.closeMessage());
            $("dialog-layer").addEventListener("keydown", (e) => {
                // Escape does not close the message; Tab stays on its one button.
                if (e.key === "Escape" || e.key === "Tab") e.preventDefault();
            });
        }

        keyDown(n, event) {
            if (event.ctrlKey || event.altKey || event.metaKey) return;  // the browser's shortcuts
            if (event.key === "Delete") {
                event.preventDefault();
                this.api.replaceText(n, "");
                this.showCells();
                return;
            }
            const key = typedCharacter(event);
            if (key === 0) return;
            event.preventDefault();
            this.press(n, key);
        }

        // A key that types a character, from the keyboard or the pad, in cell n.
        // Escape ends the game, as «закрыть» does: where the browser keeps
        // the page open, the board stays as it was.
        press(n, key) {
            if (key === EscapeKey) {
                window.close();
                return;
            }
            const next = this.api.keyPress(n, key);
            // As the edit control the focus moves to selects its letter.
            this.cells.forEach((cell, i) => cell.classList.toggle("selected", i + 1 === next));
            if (next) this.focusCell(next);
            this.showCells();
        }

        // Every key's release, a shortcut's too, runs the check, as in the game.
        keyUp() {
            this.release();
        }

        // A key released while a cell has the keyboard: the check runs.
        release() {
            const solved = this.api.keyUp();
            this.showPictures();
            if (solved) this.showMessage();
        }

        click(n) {
            if (this.messageOpen) return;
            this.cells[n - 1].classList.remove("selected");  // a click puts the cursor in it
            this.api.click(n);
            this.showCells();
        }

        hint() {
            // The button keeps the keyboard, in browsers that give a clicked button none too.
            $("hint").focus({ preventScroll: true });
            this.api.hint();
            this.showMessage();
        }

        showCells() {
            const api = this.api;
            this.cells.forEach((cell, i) => {
                const letter = api.cellLetter(i + 1);
                const shown = letter ? String.fromCodePoint(letter) : "";
                if (cell.textContent !== shown) {
                    // In a span of its own, to be shown selected.
                    cell.textContent = "";
                    if (shown) element("span", "", cell).textContent = shown;
                }
                const colour = cssColour(api.cellColor(i + 1));
                if (cell.dataset.colour !== colour) {
                    cell.dataset.colour = colour;
                    cell.style.background = colour;
                }
            });
        }

        showPictures() {
            this.pictures.forEach((picture, i) => {
                picture.style.left = this.api.pictureLeft(i + 1) + "px";
                picture.hidden = !this.api.pictureVisible(i + 1);
            });
        }

        showMessage() {
            this.returnFocus = document.activeElement;
            $("dialog-caption").textContent = this.api.messageCaption();
            $("dialog-text").textContent = this.api.messageText();
            $("dialog-layer").hidden = false;
            this.messageOpen = true;
            $("dialog-ok").focus({ preventScroll: true });
        }

        closeMessage() {
            $("dialog-layer").hidden = true;
            this.messageOpen = false;
            this.heldAtClose = new Set(this.held);
            if (this.returnFocus) this.returnFocus.focus({ preventScroll: true });
        }

        buildPad() {
            const api = this.api, pad = $("pad");
            this.padWidth = api.design(0);
            this.padHeight = api.design(1);
            pad.style.width = this.padWidth + "px";
            pad.style.height = this.padHeight + "px";
            for (let i = 0; i < api.design(7); ++i) {
                const key = api.padKey(i, 0);
                const button = element("div", "key", pad);
                // Relative to the pad's inside, within its border.
                place(button, api.padKey(i, 1) - 3, api.padKey(i, 2) - 3);
                button.style.width = api.padKey(i, 3) + "px";
                button.style.height = api.padKey(i, 4) + "px";
                if (key === BackspaceKey) {
                    button.classList.add("erase");
                    button.setAttribute("aria-label", "стереть");
                    button.appendChild(eraseSign());
                } else {
                    button.textContent = String.fromCodePoint(key);
                    button.setAttribute("aria-label", "буква " + button.textContent);
                }
                button.setAttribute("role", "button");
                this.padKeyEvents(button, key);
            }
            pad.hidden = false;
        }

        // A key pressed stays down until the finger lifts, wherever it lifts;
        // its press and release go where the keyboard's would. The pad never
        // takes the keyboard.
        padKeyEvents(button, key) {
            let down = false;
            button.addEventListener("pointerdown", (e) => {
                e.preventDefault();
                if (down || this.messageOpen) return;
                down = true;
                button.classList.add("down");
                button.setPointerCapture(e.pointerId);
                const n = this.focusedCell();
                if (n) this.press(n, key);
            });
            const lift = (e) => {
                if (!down) return;
                down = false;
                button.classList.remove("down");
                e.preventDefault();
                if (this.focusedCell()) this.release();
            };
            button.addEventListener("pointerup", lift);
            button.addEventListener("pointercancel", lift);
            button.addEventListener("contextmenu", (e) => e.preventDefault());
        }

        focusedCell() {
            const n = Number(document.activeElement && document.activeElement.dataset &&
                document.activeElement.dataset.cell);
            return n > 0 ? n : 0;
        }

        // The cell takes the focus, and its row's clue shows at once: a
        // page that is not the browser's focused one gets no focus event.
        focusCell(n) {
            this.cells[n - 1].focus({ preventScroll: true });
            this.showCurrentClue(this.api.cellRow(n));
        }

        showCurrentClue(row) {
            $("current-clue").textContent = this.api.clueLine(row);
        }

        // The design as large as the viewport takes it, shape kept, centred.
        // On a screen taller than the design is wide, the pad goes under the
        // board, as wide as the screen; elsewhere it stands in the design as
        // at the whiteboard, with «подсказка» moved beside it.
        fit() {
            const width = window.innerWidth, height = window.innerHeight;
            const stage = $("stage"), pad = $("pad");
            let room = height, padBelow = false, padScale = 1;
            if (this.padShown) {
                padScale = width / this.padWidth;
                const below = height - this.padHeight * padScale;
                padBelow = below / width >= DesignHeight / DesignWidth;
                if (padBelow) room = below;
            }
            const scale = Math.min(width / DesignWidth, room / DesignHeight);
            const left = (width - DesignWidth * scale) / 2, top = (room - DesignHeight * scale) / 2;
            stage.style.transform = `translate(${left}px, ${top}px) scale(${scale})`;
            // The clue lines at that scale may be too small to read: the
            // current one again, where the margin above the board has room.
            const clue = $("current-clue");
            clue.hidden = top < 56;
            clue.style.top = "8px";
            clue.style.height = (top - 16) + "px";
            if (!this.padShown) return;
            const hint = $("hint");
            if (padBelow) {
                if (pad.parentNode !== $("screen")) $("screen").appendChild(pad);
                pad.style.transform = `translate(0px, ${room}px) scale(${padScale})`;
                hint.style.left = "";
            } else {
                if (pad.parentNode !== $("form")) $("form").insertBefore(pad, $("page-problem"));
                pad.style.transform = `translate(${this.api.design(2)}px, ${this.api.design(3)}px)`;
                hint.style.left = this.api.design(4) + "px";
            }
        }
    }

    // A key pointing left with a cross in it, as keyboards mark Backspace.
    function eraseSign() {
        const ns = "http://www.w3.org/2000/svg";
        const svg = document.createElementNS(ns, "svg");
        svg.setAttribute("viewBox", "-20 -40.5 40 81");
        const path = document.createElementNS(ns, "path");
        path.setAttribute("d", "M-15 0L-7 -10H14V10H-7Z M-1 -5L9 5 M-1 5L9 -5");
        path.setAttribute("fill", "none");
        path.setAttribute("stroke", "#800000");
        path.setAttribute("stroke-width", "2");
        path.setAttribute("stroke-linejoin", "round");
        path.setAttribute("stroke-linecap", "round");
        svg.appendChild(path);
        return svg;
    }

    // The module is compiled as the page loads; its runtime is then ready,
    // with its functions on the object given.
    // A page that cannot start (its data altered beyond what the core
    // refuses, a browser without WebAssembly) says so instead of showing nothing.
    function cannotPlay() {
        $("page-problem").hidden = false;
        $("hint").disabled = true;
    }
    const core = {};
    core.onRuntimeInitialized = () => {
        try {
            start(core);
        } catch (e) {
            cannotPlay();
        }
    };
    try {
        CrosswordModule(core);
    } catch (e) {
        cannotPlay();
    }
})();

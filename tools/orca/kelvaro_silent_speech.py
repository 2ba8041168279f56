"""A speech server for Orca that says nothing.

Orca writes every utterance to its debug file before it hands it to the
speech server, so with this server the debug file is a transcript of what a
blind teacher would hear, on a machine without sound.
"""

from orca import debug, speechserver


class SpeechServer(speechserver.SpeechServer):
    _active = None

    def __init__(self):
        super().__init__()
        # Orca buffers its debug file; written line by line, what it said
        # after a key is in the file once it has said it.
        if debug.debugFile:
            debug.debugFile.reconfigure(line_buffering=True)

    @staticmethod
    def getFactoryName():
        return "Stumm"

    @staticmethod
    def getSpeechServers():
        return [SpeechServer.getSpeechServer()]

    @staticmethod
    def getSpeechServer(info=None):
        if SpeechServer._active is None:
            SpeechServer._active = SpeechServer()
        return SpeechServer._active

    @staticmethod
    def shutdownActiveServers():
        SpeechServer._active = None

    def getInfo(self):
        return ["Stumm", "stumm"]

    def getVoiceFamilies(self):
        return []

    def speak(self, text=None, acss=None, interrupt=True):
        pass

    def speakCharacter(self, character, acss=None):
        pass

    def speakKeyEvent(self, event, acss=None):
        pass

    def sayAll(self, utteranceIterator, progressCallback):
        for _ in utteranceIterator:
            pass

    def stop(self):
        pass

    def shutdown(self):
        pass

    def reset(self, text=None, acss=None):
        pass

/*
 * Plays the game that the command line asks for and turns exceptions into one line on the error
 * stream and a failure code.
 */
#include <cstdlib>
#include <iostream>

#include "app/GameRunner.h"

int main(int argumentCount, char** arguments) {
    try {
        const App::CommandLine commandLine = App::ParseCommandLine(argumentCount, arguments);
        if (!commandLine.Play) return commandLine.ExitCode;
        // The temporary is destroyed before the return, so the saves are stored by then.
        App::GameRunner(*commandLine.Play).Play();
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        std::cerr << "tallgate: " << error.what() << '\n';
        return EXIT_FAILURE;
    }
}

# fish completion for hue-fade
complete -c hue-fade -f
complete -c hue-fade -s h -l help -d 'Show the usage'
complete -c hue-fade -l version -d 'Show the version'
complete -c hue-fade -l colours -l colors -x -d '2 to 16 colours, RRGGBB hex, C1,C2,...'
complete -c hue-fade -l space -x -a 'rgb oklab' -d 'Where colours are mixed'
complete -c hue-fade -l wavy -d 'Make the letters bob'
complete -c hue-fade -l style -x -a 'bold italic strike underline none' -d 'The style of the line'
complete -c hue-fade -l format -x -a 'chat html bbcode ansi json minimessage legacy bukkit template' -d 'What the line is written as'
complete -c hue-fade -l ramp -x -a 'chat minimessage' -d 'How the colours are spread over the line'
complete -c hue-fade -l phase -x -d "Shift of MiniMessage's ramp, -1 to 1"
complete -c hue-fade -l template -x -d 'Written for every run of one colour'
complete -c hue-fade -l code-char -x -a '& §' -d 'The character of legacy and Bukkit codes'
complete -c hue-fade -l compact -d 'MiniMessage as one gradient tag'
complete -c hue-fade -l step -x -d 'Neighbouring characters that share a colour'
complete -c hue-fade -l max-length -x -d 'The most UTF-16 units a line takes'
complete -c hue-fade -l decode -d 'Read faded lines back into their text'
complete -c hue-fade -l preview -d 'Show the fade in the terminal'
complete -c hue-fade -l color -l colour -x -a 'auto always never' -d 'Whether the preview colours'
complete -c hue-fade -l depth -x -a '24 256 16' -d "The preview's colours"
complete -c hue-fade -l clusters -d 'One colour per user-perceived character'
complete -c hue-fade -l invalid -x -a 'error replace' -d 'What becomes of a line that is not UTF-8'
complete -c hue-fade -l input -r -F -d 'Read FILE (- is standard input)'
complete -c hue-fade -l announce -d 'Fade the announcement line'

# bash completion for hue-fade
_hue_fade() {
    local cur=${COMP_WORDS[COMP_CWORD]}
    local option=${COMP_WORDS[COMP_CWORD - 1]}
    # "--color=al" arrives as three words, "--color", "=" and "al", as '=' breaks words.
    if [[ $cur == = ]]; then
        cur=
    elif [[ $option == = ]] && ((COMP_CWORD >= 2)); then
        option=${COMP_WORDS[COMP_CWORD - 2]}
    fi
    local values=
    case $option in
        --colours | --colors | --phase | --template | --step | --max-length) return ;;
        --ramp) values="chat minimessage" ;;
        --code-char) values="& §" ;;
        --space) values="rgb oklab" ;;
        --style) values="bold italic strike underline none" ;;
        --format) values="chat html bbcode ansi json minimessage legacy bukkit template" ;;
        --color | --colour) values="auto always never" ;;
        --depth) values="24 256 16" ;;
        --invalid) values="error replace" ;;
        --input)
            COMPREPLY=($(compgen -f -- "$cur"))
            return
            ;;
    esac
    if [[ -n $values ]]; then
        COMPREPLY=($(compgen -W "$values" -- "$cur"))
        return
    fi
    if [[ $cur == -* ]]; then
        COMPREPLY=($(compgen -W "--colours --space --ramp --phase --wavy --style --format --template
            --code-char --compact --step --max-length --preview --color= --depth --clusters --invalid=
            --input --announce --decode --help --version" -- "$cur"))
        [[ ${#COMPREPLY[@]} == 1 && ${COMPREPLY[0]} == *= ]] && compopt -o nospace
    fi
}
complete -F _hue_fade hue-fade

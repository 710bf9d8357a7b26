/*
 * Gathers the path strings by which code asks for assets, so that a moved file is changed in one
 * place. The strings come in several shapes that are used differently: complete file paths, folder
 * paths without a closing slash, prefixes that end in a slash and wait for a name, and partial
 * paths that need a root in front. Nothing here checks that a path exists, so a wrong one shows up
 * only when the asset is loaded. The arrays at the end are indexed by element, state, quality or
 * field, and their order must follow those numbers.
 */
#pragma once
#include <array>

namespace game {

// Resource paths (relative to the resource root) of templates, sprites, fonts, bundle folders and
// configuration files; a folder path names the bundle of that folder.
class ResConsts {
public:
    static constexpr const char* SeedCoreUrl = "Prefabs/Combat/Special/SeedCore.prefab";
    static constexpr const char* BuffSlotUrl = "Prefabs/UI/Buff/BuffSlot.prefab";
    static constexpr const char* StageCellUrl = "Prefabs/UI/Stage/StageCell.prefab";
    static constexpr const char* StagePagelUrl = "Prefabs/UI/Stage/StagePage.prefab";
    static constexpr const char* StageUnitCellUrl = "Prefabs/UI/Stage/StageUnitCell.prefab";
    // The two frames of one stage unit cell, active and dim. They are sprites, while
    // StageUnitCellUrl above is the prefab that makes the cell itself.
    static constexpr const char* StageUnitCellActiveUrl = "Sprites/Common/stage_frame_active.png";
    static constexpr const char* StageUnitCellUnactiveUrl = "Sprites/Common/stage_frame_dim.png";
    static constexpr const char* RewardItemlUrl = "Prefabs/UI/Components/RewardItem.prefab";
    // A complete path outside the Config/Tables folder, so TableAssetPath, which prepends
    // TableConfigJson, cannot produce it.
    static constexpr const char* CombatMonsterConfigJson = "Config/Combat/CombatMonsterConfig.json";
    static constexpr const char* CombatSkillUrl = "Prefabs/UI/Combat/CombatSkill.prefab";
    static constexpr const char* FlyEffectUrl = "Prefabs/UI/Components/FlyEffect.prefab";
    // Gold, gem and power icons share the reward_icon_ file prefix; the file for power is called
    // energy.
    static constexpr const char* GoldUrl = "Sprites/Common/reward_icon_gold.png";
    static constexpr const char* GemUrl = "Sprites/Common/reward_icon_gem.png";
    static constexpr const char* PowerUrl = "Sprites/Common/reward_icon_energy.png";
    static constexpr const char* AttackIconUrl = "Sprites/Common/ability_icon_damage.png";
    static constexpr const char* DefenseIconUrl = "Sprites/Common/ability_icon_defense.png";
    static constexpr const char* HealthIconUrl = "Sprites/Common/ability_icon_hp.png";
    static constexpr const char* TaskCellUrl = "Prefabs/UI/Task/TaskCell.prefab";
    static constexpr const char* Chinese7000Font = "Fonts/Chinese7000SDF.asset";
    static constexpr const char* CombatDisplayFont = "Fonts/CombatDisplaySDF.asset";
    // These four are bare names without any folder, unlike the slash-separated paths around them.
    static constexpr const char* CommonShaders = "CommonShaders";
    static constexpr const char* CommonMats = "CommonMats";
    static constexpr const char* CommonTextures = "CommonTextures";
    static constexpr const char* CommonSprites = "CommonSprites";
    static constexpr const char* HeroFbx = "Fbx/Hero";
    // Despite the constant's name, the folder is the Login one; search for the path, not the name,
    // when moving those prefabs.
    static constexpr const char* UIStory = "Prefabs/UI/Login";
    static constexpr const char* UILoading = "Prefabs/UI/Loading";
    static constexpr const char* SpritesLoading = "Sprites/Loading";
    // The folder that holds the RewardItem, FlyEffect, AttrCell, Line, ChestCell and Guide prefabs
    // listed in this class. Moving the folder means changing those file paths as well.
    static constexpr const char* UIComponent = "Prefabs/UI/Components";
    static constexpr const char* UIShaders = "Shaders/UI";
    static constexpr const char* UIMats = "Mats/UI";
    static constexpr const char* ParticleMats = "Mats/Particle";
    static constexpr const char* ParticleTextures = "Textures/Particle";
    // Ends in a slash because a file or folder name is to be appended directly. Adding another
    // slash would give a double one, and dropping this one would fuse the two names.
    static constexpr const char* HeroPath = "Prefabs/Character/Hero/";
    // Monster models and textures are split into a 1000 and a 2000 folder, while MonsterMats is a
    // single folder for materials. A further group would need both an Fbx and a Textures entry.
    static constexpr const char* Monsters1000Fbx = "Fbx/Monsters/1000";
    static constexpr const char* Monsters2000Fbx = "Fbx/Monsters/2000";
    static constexpr const char* AnimatonsPath = "Animatons/";
    static constexpr const char* MonsterPath = "Prefabs/Character/Monsters/";
    static constexpr const char* MonsterTextures1000 = "Textures/Monster/1000";
    static constexpr const char* MonsterTextures2000 = "Textures/Monster/2000";
    static constexpr const char* MonsterMats = "Mats/Monster";
    static constexpr const char* FxFbx = "Fbx/Fx";
    static constexpr const char* CombatShaders = "Shaders/Combat";
    // Roots for the partial Combat/ paths below: "Prefabs/" followed by "Combat/Special" gives
    // "Prefabs/Combat/Special", the folder of SeedCoreUrl. Two const char* values cannot be added,
    // so one side has to be made a std::string first.
    static constexpr const char* CombatMatsPath = "Mats/";
    static constexpr const char* CombatPrefabsPath = "Prefabs/";
    static constexpr const char* CombatTexturesPath = "Textures/";
    // Partial paths without a root. The same value can name the materials, prefabs or textures of
    // one effect group, depending on which root above is put in front.
    static constexpr const char* CombatBuff = "Combat/Buff";
    static constexpr const char* CombatCommon = "Combat/Common";
    static constexpr const char* CombatSkillImpact = "Combat/Skill/Impact";
    static constexpr const char* CombatSkillNova = "Combat/Skill/Nova";
    static constexpr const char* CombatSkillPillarBlast = "Combat/Skill/PillarBlast";
    static constexpr const char* CombatSpecial = "Combat/Special";
    static constexpr const char* AttrCellUrl = "Prefabs/UI/Components/AttrCell.prefab";
    static constexpr const char* LineUrl = "Prefabs/UI/Components/Line.prefab";
    static constexpr const char* RoleAttrCellUrl = "Prefabs/UI/Equip/RoleAttrCell.prefab";
    static constexpr const char* RoleAttrCellBgUrl = "Sprites/Common/clan_info_bg.png";
    static constexpr const char* ChestCellUrl = "Prefabs/UI/Components/ChestCell.prefab";
    // TableAssetPath adds the slash and the file name itself, so this path must stay without a
    // closing slash. For the table "tbhero" the result ends in "Config/Tables/json/tbhero.json".
    static constexpr const char* TableConfigJson = "Config/Tables/json";
    static constexpr const char* TableConfigBytes = "Config/Tables/bytes";
    static constexpr const char* SkillCellUrl = "Prefabs/UI/Skill/SkillCell.prefab";
    static constexpr const char* RuneDetailCellUrl = "Prefabs/UI/Abyss/RuneDetailCell.prefab";
    static constexpr const char* RuneCellUrl = "Prefabs/UI/Abyss/RuneCell.prefab";
    static constexpr const char* LegendCellUrl = "Prefabs/UI/Abyss/LegendCell.prefab";
    // The prefab file is called Fx_Tutorials and lies in Prefabs/Common, not with the interface
    // components.
    static constexpr const char* FxCircle = "Prefabs/Common/Fx_Tutorials.prefab";
    static constexpr const char* Guide = "Prefabs/UI/Components/Guide.prefab";

    // Element icons by ElementalType; an empty path shows no icon.
    static constexpr std::array<const char*, 10> ElementalIconUrls{
        "",
        "Sprites/Elemental/water.png",
        "Sprites/Elemental/fire.png",
        "Sprites/Elemental/ice.png",
        "Sprites/Elemental/thunder.png",
        "Sprites/Elemental/grass.png",
        "Sprites/Elemental/wind.png",
        "Sprites/Elemental/surge.png",
        "Sprites/Elemental/burning.png",
        "",
    };
    // Bag and warehouse cell frames: open, locked.
    static constexpr std::array<const char*, 2> EquipFrameUrls{
        "Sprites/Equipment/equip_frame",
        "Sprites/Equipment/equip_frame_lock",
    };
    // Item frames by quality colour.
    static constexpr std::array<const char*, 5> ColorFrameUrls{
        "Sprites/Equipment/equipment_frame_green",  "Sprites/Equipment/equipment_frame_blue",
        "Sprites/Equipment/equipment_frame_purple", "Sprites/Equipment/equipment_frame_yellow",
        "Sprites/Equipment/equipment_frame_red",
    };
    // Slot frames of the mine-field screen by field.
    static constexpr std::array<const char*, 4> BlessSlotFrames{
        "Sprites/Common/character_list_frame_green.png",
        "Sprites/Common/character_list_frame_blue.png",
        "Sprites/Common/character_list_frame_orange.png",
        "Sprites/Common/character_list_frame_orange.png",
    };
};

}  // namespace game
